// Drag components fed by real pointer events: following, reporting,
// cancelling, one finger at a time, and the pointer marker.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/UITestKit.h"
#include "ui/components/drag/CgUIDragFollowComponent.h"
#include "ui/components/drag/CgUIDragNeedComponent.h"
#include "ui/components/drag/TapToPlace.h"

namespace {

// Turns positions in window pixels into SDL events, so the drag components are driven through the
// normal input path and not called directly. The helpers are public because the interrupt
// functions of CancelCase get only a DragTest& to work with.
class DragTest : public uitest::UITest {
protected:
    void SetUp() override { uitest::InitUI(); }

public:
    void Frames(int n) { RunFrames(n); }

    // Runs a frame after each event, so that one move is handled before the next is pushed.
    // Several moves in one frame could otherwise be seen as a single step.
    void Mouse(Uint32 type, glm::vec2 p) {
        engine::PushMouseEvent(type, static_cast<int>(p.x), static_cast<int>(p.y));
        RunFrames(1);
    }
    void Down(glm::vec2 p) {
        // The motion goes into the same frame as the press, so the pointer is already at `p` when
        // the button goes down.
        engine::PushMouseEvent(SDL_MOUSEMOTION, static_cast<int>(p.x), static_cast<int>(p.y));
        Mouse(SDL_MOUSEBUTTONDOWN, p);
    }
    void Move(glm::vec2 p) { Mouse(SDL_MOUSEMOTION, p); }
    void Up(glm::vec2 p) { Mouse(SDL_MOUSEBUTTONUP, p); }
    void Finger(Uint32 type, SDL_FingerID id, glm::vec2 p) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.fingerId = id;
        // SDL gives finger positions as a fraction of the window, from 0 to 1. The division
        // assumes the 1280 x 720 window: x 300 becomes about 0.234.
        ev.tfinger.x = p.x / 1280.0f;
        ev.tfinger.y = p.y / 720.0f;
        SDL_PushEvent(&ev);
        RunFrames(1);
    }
    void Window(Uint8 event) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = event;
        SDL_PushEvent(&ev);
        RunFrames(1);
    }

protected:
    // A draggable sprite at a screen point, recording what it reports.
    struct Piece {
        engine::GameObject* go = nullptr;
        CgUIDragFollowComponent* follow = nullptr;
        int starts = 0, ends = 0, cancels = 0;
        // Starts at (-1, -1), so a delta that was not reported cannot be mistaken for a movement
        // of zero.
        glm::vec2 lastDelta{-1};
        glm::vec3 cancelledAt{0};
    };
    Piece MakePiece(const std::string& name, glm::vec2 screen) {
        Piece p;
        // Converts a screen point, counted from the top left with y down, into a position counted
        // from the centre with y up: (400, 300) becomes (-240, 60).
        p.go = MakeSprite(name, {screen.x - 640, 360 - screen.y}, {120, 120});
        p.follow = p.go->AddComponent<CgUIDragFollowComponent>();
        return p;
    }
    // The callbacks keep a reference to `p`, so this has to be called on the test's own variable,
    // after MakePiece has returned, and that variable must outlive the drag.
    void Record(Piece& p) {
        p.follow->DoDragStart = [&p] { ++p.starts; };
        p.follow->DoDragEnd = [&p](glm::vec2 d) {
            ++p.ends;
            p.lastDelta = d;
        };
        p.follow->DoDragCancel = [&p](glm::vec3 at) {
            ++p.cancels;
            p.cancelledAt = at;
        };
    }
};

TEST_F(DragTest, AFollowerKeepsItsGrabPointUnderTheFingerAndReportsTheLastStep) {
    Piece p = MakePiece("piece", {400, 300});
    Record(p);
    const glm::vec2 before = ScreenOf(p.go);
    Down({410, 310});
    Move({430, 310});  // past the drag threshold: the drag starts here
    Move({530, 360});
    EXPECT_EQ(p.starts, 1);
    // The grab point is fixed where the drag starts, at (430, 310), so the 20 pixels used to pass
    // the threshold are not made up for. From there to (530, 360) is (100, 50).
    EXPECT_EQ(ScreenOf(p.go), before + glm::vec2(100, 50)) << "moved with the finger since the drag began";
    Move({540, 370});
    Up({545, 372});
    EXPECT_EQ(p.ends, 1);
    // The last drag step was at (540, 370) and the release at (545, 372), hence (5, 2). The plain
    // component differs: it reports the distance from the press.
    EXPECT_EQ(p.lastDelta, glm::vec2(5, 2)) << "the movement since the last drag step";
    EXPECT_EQ(ScreenOf(p.go), before + glm::vec2(110, 60)) << "the release point itself moves nothing";
    EXPECT_EQ(p.cancels, 0);
    EXPECT_EQ(CgUIDragFollowComponent::Held(), nullptr);
}

TEST_F(DragTest, ACentredFollowerJumpsToTheFinger) {
    Piece p = MakePiece("piece", {400, 300});
    p.follow->IsCenter = true;
    // The press is 30 pixels off the centre in both directions. A follower that kept its grab
    // point would end up beside the finger and not under it.
    Down({430, 330});
    Move({450, 330});
    Move({600, 200});
    EXPECT_EQ(ScreenOf(p.go), glm::vec2(600, 200));
    Up({600, 200});
}

TEST_F(DragTest, AnInactiveFollowerNeitherMovesNorReports) {
    Piece p = MakePiece("piece", {400, 300});
    Record(p);
    p.follow->IsActive = false;
    const glm::vec2 before = ScreenOf(p.go);
    Down({400, 300});
    Move({450, 300});
    Move({600, 400});
    Up({600, 400});
    EXPECT_EQ(ScreenOf(p.go), before);
    // One sum covers the three counters, as none of them can go below zero.
    EXPECT_EQ(p.starts + p.ends + p.cancels, 0);
}

TEST_F(DragTest, APlainDragComponentReportsTheWholeMovementSinceThePress) {
    engine::GameObject* go = MakeSprite("plain", {0, 0}, {120, 120});
    auto* drag = go->AddComponent<CgUIDragComponent>();
    std::vector<glm::vec2> deltas;
    int starts = 0;
    drag->DoDragEnd = [&](glm::vec2 d) { deltas.push_back(d); };
    drag->DoDragStart = [&] { ++starts; };
    Down({640, 360});
    // A release without movement is still reported, with a delta of zero, but without a start.
    // That is why two ends go with only one start below.
    Up({640, 360});
    Down({640, 360});
    Move({660, 360});
    Move({700, 330});
    Up({700, 330});
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_EQ(deltas[0], glm::vec2(0, 0)) << "a press and release without a drag";
    // Measured from the press at (640, 360) to the release at (700, 330), in screen pixels, so
    // moving up gives a negative y.
    EXPECT_EQ(deltas[1], glm::vec2(60, -30));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(go->transform().localPosition(), glm::vec3(0)) << "a plain drag component moves nothing";
}

// Each way a drag can end without a proper release cancels it: the piece is
// told where it started, nothing follows the pointer any more, and the next
// drag works.
struct CancelCase {
    // Becomes the suffix of the test name, for which GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    std::function<void(DragTest&)> interrupt;
};

class DragCancelTest : public DragTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(DragCancelTest, TheDragIsCancelledAndTheNextOneWorks) {
    Piece p = MakePiece("piece", {400, 300});
    Record(p);
    // A world position, since that is what DoDragCancel is expected to hand back.
    const glm::vec3 start = p.go->transform().position();
    Down({400, 300});
    Move({420, 300});
    Move({500, 300});
    GetParam().interrupt(*this);
    // The interrupt has to cancel exactly once, even where it sends several events, such as the
    // key press and release or the loss and return of focus.
    EXPECT_EQ(p.cancels, 1);
    EXPECT_EQ(p.cancelledAt, start);
    EXPECT_EQ(p.ends, 0) << "a cancelled drag is no release";
    EXPECT_EQ(CgUIDragFollowComponent::Held(), nullptr);
    // Whatever is left of that touch moves nothing.
    const glm::vec3 after = p.go->transform().position();
    Move({550, 350});
    Up({550, 350});
    EXPECT_EQ(p.go->transform().position(), after);
    EXPECT_EQ(p.ends, 0);

    // The next drag works (from wherever the piece now is).
    engine::Engine::Get().SetWindowSize(1280, 720);
    // One case leaves the window at 1000 x 600. The frame lets the restored size take effect
    // before positions are turned into screen points again.
    RunFrames(1);
    p.go->transform().SetPosition(start);
    RunFrames(1);
    const glm::vec2 at = ScreenOf(p.go);
    Down(at);
    Move(at + glm::vec2(20, 0));
    Move(at + glm::vec2(60, 0));
    Up(at + glm::vec2(60, 0));
    EXPECT_EQ(p.ends, 1);
    EXPECT_EQ(p.cancels, 1);
    // The drag starts after the first 20 pixels, so of the 60 moved only 40 reach the piece.
    EXPECT_EQ(ScreenOf(p.go), at + glm::vec2(40, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, DragCancelTest,
    ::testing::Values(
        CancelCase{"LeavesTheWindow", [](DragTest& t) { t.Move({-5, 300}); }},
        CancelCase{"ReleasedOutside",
                   [](DragTest& t) {
                       t.Up({1300, 300});
                       t.Down({1300, 300});  // the rest of the case moves and releases again
                   }},
        CancelCase{"BackKey",
                   [](DragTest& t) {
                       SDL_Event ev{};
                       ev.type = SDL_KEYDOWN;
                       ev.key.keysym.sym = SDLK_ESCAPE;
                       SDL_PushEvent(&ev);
                       t.Frames(1);
                       // The same event is sent again with only its type changed, and the frame in
                       // between keeps press and release apart.
                       ev.type = SDL_KEYUP;
                       SDL_PushEvent(&ev);
                       t.Frames(1);
                   }},
        CancelCase{"FocusLost",
                   [](DragTest& t) {
                       t.Window(SDL_WINDOWEVENT_FOCUS_LOST);
                       t.Window(SDL_WINDOWEVENT_FOCUS_GAINED);
                       t.Down({1000, 600});  // a new press elsewhere, as after coming back
                   }},
        CancelCase{"WindowResized",
                   [](DragTest& t) {
                       engine::Engine::Get().SetWindowSize(1000, 600);
                       t.Frames(1);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, ASecondFingerNeverTakesThePiece) {
    Piece a = MakePiece("a", {300, 300});
    Piece b = MakePiece("b", {800, 300});
    Record(a);
    Record(b);
    const glm::vec2 bAt = ScreenOf(b.go);
    Finger(SDL_FINGERDOWN, 1, {300, 300});
    Finger(SDL_FINGERMOTION, 1, {340, 300});
    Finger(SDL_FINGERMOTION, 1, {400, 300});
    // Taken while finger 1 is still down and at rest, so any later change would have to come from
    // the second finger or the mouse.
    const glm::vec2 aAt = ScreenOf(a.go);
    // A second finger on the other piece, and a mouse, while the first holds.
    Finger(SDL_FINGERDOWN, 2, {800, 300});
    Finger(SDL_FINGERMOTION, 2, {900, 400});
    Move({100, 100});
    Down({100, 100});
    EXPECT_EQ(ScreenOf(a.go), aAt) << "nothing but the first finger moves it";
    EXPECT_EQ(ScreenOf(b.go), bAt);
    EXPECT_EQ(b.starts, 0);
    // The first finger goes; the second one is still down and takes nothing.
    Finger(SDL_FINGERUP, 1, {400, 300});
    Finger(SDL_FINGERMOTION, 2, {950, 450});
    Finger(SDL_FINGERUP, 2, {950, 450});
    Up({100, 100});
    EXPECT_EQ(a.ends, 1);
    EXPECT_EQ(ScreenOf(a.go), aAt);
    // Finger 2 went down while a was held, and lifting finger 1 does not hand the turn over to it:
    // its later moves and release leave b alone.
    EXPECT_EQ(b.starts + b.ends, 0);
    EXPECT_EQ(ScreenOf(b.go), bAt);
}

TEST_F(DragTest, TheMarkerFollowsTheFingerOnlyWhileItIsDownAndTouchesDragComponentsOnce) {
    CgUIDragNeedComponent* marker = CgUIDragNeedComponent::inst();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker, CgUIDragNeedComponent::inst());
    const glm::vec3 far(CgUIDragNeedComponent::kFarAway);
    // The marker is parked at a far point while nothing is pressed, so that it cannot touch a drag
    // component by accident.
    EXPECT_EQ(marker->transform().localPosition(), far);
    // The target is centred on screen point (840, 360) and spans x from 780 to 900. The moves to
    // 840 and 850 are therefore both inside it, and (300, 300) is well outside.
    engine::GameObject* target = MakeSprite("target", {200, 0}, {120, 120});
    int touches = 0;
    target->AddComponent<CgUIDragComponent>()->DoTriggerCgUIDragNeedComponent = [&] { ++touches; };
    Down({300, 300});
    Move({310, 300});
    EXPECT_TRUE(marker->isDown);
    EXPECT_EQ(ScreenOf(&marker->gameObject()), glm::vec2(310, 300));
    EXPECT_EQ(touches, 0);
    Move({840, 360});
    Move({850, 360});
    EXPECT_EQ(touches, 1) << "entering counts once, staying does not";
    // Leaving and coming back counts as a new touch, so the count goes up to 2.
    Move({300, 300});
    Move({840, 360});
    EXPECT_EQ(touches, 2);
    Up({840, 360});
    EXPECT_FALSE(marker->isDown);
    EXPECT_EQ(marker->transform().localPosition(), far);
}

TEST_F(DragTest, TapToPlaceLiftsOnePieceAtATime) {
    engine::GameObject* a = MakeSprite("a", {0, 0});
    engine::GameObject* b = MakeSprite("b", {200, 0});
    TapToPlace taps;
    taps.Toggle(a);
    EXPECT_EQ(taps.lifted(), a);
    EXPECT_GT(a->transform().localScale().x, 1.0f);
    // The wiggle is read a little after lifting, since at the very start the angle may still be
    // zero.
    RunSeconds(0.1);
    EXPECT_NE(a->transform().localEulerAngles().z, 0.0f) << "it wiggles";
    taps.Toggle(b);
    EXPECT_EQ(taps.lifted(), b);
    // Putting a piece down has to undo both effects of lifting, the scale and the rotation, even
    // if the wiggle is halfway through a swing.
    EXPECT_EQ(a->transform().localScale(), glm::vec3(1)) << "the first one is put down";
    EXPECT_EQ(a->transform().localEulerAngles(), glm::vec3(0));
    taps.Toggle(b);
    EXPECT_EQ(taps.lifted(), nullptr) << "tapping the lifted piece puts it down";
    taps.Toggle(a);
    // The piece is destroyed while it is lifted, and the frame lets the destruction go through.
    // Take() then has to return null and not the old pointer.
    world().Destroy(a);
    RunFrames(1);
    EXPECT_EQ(taps.Take(), nullptr) << "a destroyed piece is not held";
}

}  // namespace
