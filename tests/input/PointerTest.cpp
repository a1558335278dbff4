// Directions, int ranges, world dragging with flings, and pointer events on
// world objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameElement.h"
#include "core/MouseEvent.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "input/CgZone.h"
#include "input/Dir.h"
#include "input/DragLogic.h"
#include "support/TestEngine.h"

namespace {

// Directions count clockwise from up in steps of 45 degrees, while angles run counter-clockwise
// from right. The angle is therefore 90 - 45 * dir, brought into 0 to 359: direction 3 gives -45,
// which is 315.
TEST(Directions, NamesAnglesAndOpposites) {
    struct Case {
        float dir;
        const char* name;
        float angle;
    };
    const Case cases[] = {{0, "up", 90},         {1, "right_up", 45},  {2, "right", 0},   {3, "right_down", 315},
                          {4, "down", 270},      {5, "left_down", 225}, {6, "left", 180}, {7, "left_up", 135}};
    for (const auto& c : cases) {
        EXPECT_EQ(Dir::getDirString(c.dir), c.name);
        EXPECT_EQ(Dir::DirStringtoFloat(c.name), c.dir);
        EXPECT_EQ(Dir::DirToAngle(c.dir), c.angle);
        EXPECT_EQ(Dir::AngleToDir(c.angle), c.dir);
        EXPECT_TRUE(Dir::dirIsOppo(c.dir, Dir::getReverseDir(c.dir))) << c.name;
    }
    // The value 10 stands for no direction. It still has a name and an angle, "up" and 0, so
    // neither can be used to recognise it.
    EXPECT_EQ(Dir::getDirString(10), "up");
    EXPECT_EQ(Dir::DirStringtoFloat("else"), 10);
    // Only "else" maps to 10, and an unknown name falls back to 0, which is up.
    EXPECT_EQ(Dir::DirStringtoFloat("sideways"), 0);
    // Only exact multiples of 45 match. One degree off gives 10 and not the nearest direction.
    EXPECT_EQ(Dir::AngleToDir(46), 10);
    EXPECT_EQ(Dir::AngleToDir(45), 1);
    EXPECT_EQ(Dir::DirToAngle(10), 0);
    EXPECT_EQ(Dir::AngleToEngineAngle(90), 360);
    EXPECT_FALSE(Dir::dirIsOppo(1, 2));
    EXPECT_TRUE(Dir::dirIsOppo("left", "right"));
}

// With 10 on one side the other direction wins. Directions two steps apart give the one between
// them, also across the wrap, so 6 and 0 give 7. Opposites give the first argument, so 0 and 4
// give 0 but 7 and 3 give 7. Three steps apart gives the second, as in 0 and 5.
TEST(Directions, TheAngleBetweenTwoDirections) {
    struct Case {
        float a, b, between;
    };
    const Case cases[] = {{10, 3, 3}, {5, 10, 5}, {0, 2, 1}, {0, 4, 0}, {6, 0, 7}, {0, 5, 5},
                          {4, 2, 3},  {4, 4, 4},  {6, 4, 5}, {1, 6, 6}, {7, 3, 7}};
    for (const auto& c : cases) EXPECT_EQ(Dir::getAngleBetween(c.a, c.b), c.between) << c.a << " " << c.b;
    EXPECT_EQ(Dir::getAngleBetween("up", "right"), 1);
}

TEST(IntRange, BoundsInEitherOrder) {
    CgZone z(5, 2);
    EXPECT_EQ(z.Min(), 2);
    EXPECT_EQ(z.Max(), 5);
    EXPECT_TRUE(z.IsInZone(5));
    EXPECT_TRUE(z.IsInZone(2));
    EXPECT_FALSE(z.IsInZone(6));
    // Setting the minimum to 9 replaces the 2 and leaves 9 and 5, which are put in order again, so
    // the old maximum becomes the minimum. Both bounds belong to the range.
    z.SetMin(9);
    EXPECT_EQ(z.Min(), 5);
    EXPECT_EQ(z.Max(), 9);
    EXPECT_TRUE(CgZone::IsInZone(3, 7, 1));
}

// A scene with a tagged main camera and one box with a collider, large enough to be hit at the
// centre of the screen.
class WorldDragTest : public ::testing::Test {
protected:
    WorldDragTest() {
        camera = e.world().CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        box = e.world().CreateGameObject("box");
        box->AddComponent<engine::BoxCollider>()->size = {100, 100, 1};
    }
    testsupport::TestEngine e;
    engine::GameObject* camera = nullptr;
    engine::GameObject* box = nullptr;
};

TEST_F(WorldDragTest, AFlungObjectStopsAtAWallAndFallsUntilItLands) {
    struct Case {
        bool rebound;
        float xAfterWall;  // x force once it has met the right wall
    };
    for (const Case c : {Case{false, 0}, Case{true, -1}}) {
        DragLogic d;
        d.Attach(box);
        // The limits are given as top, bottom, left, right and then the depth range, so the box
        // starts 10 below the top and 30 from either side wall.
        d.InitZone(50, -400, -30, 30, -10, 10);
        d.UseReBoundForce = c.rebound;
        box->transform().SetPosition({0, 40, 0});
        std::vector<glm::vec3> landed;
        d.DownInLandEvent = [&](glm::vec3 p) { landed.push_back(p); };
        d.OnDragEnd({10000, -10});  // hard to the right, slightly down
        const float x0 = d.x_force;
        // The box starts at x = 0, so a force above 30 carries it past the right wall in a single
        // update.
        EXPECT_GT(x0, 30) << "strong enough to reach the wall at once";
        d.DoUpdate();
        EXPECT_EQ(box->transform().position().x, 30) << "held at the wall";
        // The wall either takes the whole sideways force or turns it round at 40 percent: a force
        // of 100 would become -40.
        EXPECT_FLOAT_EQ(d.x_force, c.rebound ? -x0 * 0.4f : 0.0f);
        // The limit on steps makes a fall that never lands fail the next check instead of hanging
        // the test.
        int steps = 0;
        while (d.isDown && steps++ < 10000) d.DoUpdate();
        // Landing is reported exactly once, with the position already set to the floor.
        ASSERT_EQ(landed.size(), 1u);
        EXPECT_EQ(landed[0].y, -400);
        EXPECT_EQ(box->transform().position().y, -400);
        EXPECT_GE(box->transform().position().x, -30);
        EXPECT_LE(box->transform().position().x, 30);
        (void)c.xAfterWall;
    }
}

TEST_F(WorldDragTest, TheScreenBoxAndReversedForces) {
    DragLogic d;
    // The short form takes the other limits from the screen size. The box is centred sideways but
    // stands on 0, so its height is all above the origin.
    d.InitZone(-1, 1);
    EXPECT_EQ(d.left, -6);  // 1280 / 200, whole
    EXPECT_EQ(d.right, 6);
    EXPECT_EQ(d.top, 7);  // 720 / 100
    EXPECT_EQ(d.bottom, 0);
    d.x_force = 2;
    d.y_force = -1;
    d.z_force = 0.5f;
    // Each force is multiplied by -0.5, so 2 becomes -1 and -1 becomes 0.5.
    d.SetReForce(0.5f);
    EXPECT_EQ(d.x_force, -1);
    EXPECT_EQ(d.y_force, 0.5f);
    EXPECT_EQ(d.z_force, -0.25f);
}

// Records the pointer operations an element receives.
class Probe : public GameElement {
public:
    std::vector<std::string> seen;
    void mouseDown(engine::GameObject*) override { seen.push_back("down"); }
    void mouseUp(engine::GameObject*) override { seen.push_back("up"); }
    void click(engine::GameObject*) override { seen.push_back("click"); }
    void onDragStart(engine::GameObject*) override { seen.push_back("start"); }
    void onDrag(glm::vec2, engine::GameObject*) override {
        // Consecutive drags are folded into one entry, because their number depends on how many
        // frames and moves a test uses.
        if (seen.empty() || seen.back() != "drag") seen.push_back("drag");
    }
    void onDragEnd(glm::vec2, engine::GameObject*) override { seen.push_back("end"); }
};

class PointerEventTest : public WorldDragTest {
protected:
    PointerEventTest() {
        // The clock starts from a fixed moment, so the timed taps do not depend on when the test
        // runs.
        e.engine().clock().SetWallClock(*engine::LocalDateTime::Parse("2026-03-01 09:00:00"));
        hook_ = e.engine().AddFrameHook(engine::FramePhase::AfterEvents, [this] {
            for (auto& [p, kind] : pending_) {
                // Kind 0 presses, 1 moves and 2 releases.
                if (kind == 0) e.engine().input().InjectPointer(p, true);
                else if (kind == 1) e.engine().input().InjectPointerMove(p);
                else e.engine().input().InjectPointer(p, false);
            }
            pending_.clear();
        });
        probe = box->AddComponent<Probe>();
    }
    // The hook captures this, so it is removed here, while the engine in the base class still
    // exists.
    ~PointerEventTest() override { e.engine().RemoveFrameHook(hook_); }
    // The extra frames pass after the event, so a press with 10 frames is held for 10 frames
    // before the next call can release it.
    void Do(int kind, glm::vec2 p, int frames = 1) {
        pending_.push_back({p, kind});
        e.RunFrames(frames);
    }
    const glm::vec2 centre{640, 360};
    Probe* probe = nullptr;

private:
    int hook_ = 0;
    std::vector<std::pair<glm::vec2, int>> pending_;
};

// The limit for a click lies between the two holds, 333 ms and 533 ms. A drag gives no click
// however short it is, and its end is reported after the release.
TEST_F(PointerEventTest, AQuickTapIsAClickAndASlowOneOrADragIsNot) {
    probe->SetUseMouseDown(true);
    ASSERT_NE(probe->mouseEvent(), nullptr);
    Do(0, centre, 10);  // 10 frames: 333 ms
    Do(2, centre);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "up", "click"}));
    probe->seen.clear();
    Do(0, centre, 16);  // 533 ms
    Do(2, centre);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "up"}));
    probe->seen.clear();
    probe->SetUseDrag(true);
    EXPECT_TRUE(probe->mouseEvent()->IsUseDrag);
    Do(0, centre);
    // The first move starts the drag, and the second makes sure that a drag entry follows.
    Do(1, centre + glm::vec2(10, 0));
    Do(1, centre + glm::vec2(20, 0));
    Do(2, centre + glm::vec2(20, 0));
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "start", "drag", "up", "end"}));
    // Turning off mouse-down removes the whole event component, although dragging was still on.
    // The removal shows after one more frame.
    probe->SetUseMouseDown(false);
    e.RunFrames(1);
    EXPECT_EQ(box->GetComponent<MouseEvent>(), nullptr);
}

TEST_F(PointerEventTest, ADragLeavingTheScreenEndsAtOnce) {
    probe->SetUseDrag(true);
    Do(0, centre);
    Do(1, centre + glm::vec2(30, 0));
    Do(1, centre + glm::vec2(60, 0));
    // A negative x is outside the screen, so the drag ends here without a release having happened.
    Do(1, {-4, 360});
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "start", "drag", "end"}));
    Do(1, centre);
    Do(2, centre);
    // A normal drag reports "up" and then "end". With "up" last, the later release did not end the
    // drag a second time.
    EXPECT_EQ(probe->seen.back(), "up") << "nothing more of that drag";
}

TEST_F(PointerEventTest, ARigidBodyKeepsItsRotationFreeze) {
    probe->MayRigbody(true);
    ASSERT_NE(box->GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(box->GetComponent<Rigidbody>()->freezeRotation);
    // The second call changes the existing body and adds no other, so the count stays 1.
    probe->MayRigbody(false);
    EXPECT_EQ(box->GetComponents<Rigidbody>().size(), 1u);
    EXPECT_FALSE(box->GetComponent<Rigidbody>()->freezeRotation);
}

}  // namespace
