// Key names, double presses, game keys and the joystick direction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EnginePower.h"
#include "core/GameElement.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "input/InputControllerToGame.h"
#include "input/UtilsKey.h"
#include "support/TestEngine.h"

namespace {

using engine::KeyCode;

// A power source that can be stopped or made uncontrollable.
class Root : public engine::Component, public EnginePower {
public:
    // Either flag alone is enough to silence the input, and the tests switch them directly.
    bool stop = false, cannot = false;
    bool IsStop() const override { return stop; }
    bool IsCannotControl() const override { return cannot; }
};

// Drives the real input path frame by frame and turns each raised event into a line of text, so
// tests can compare both the events and their order.
class KeyInputTest : public ::testing::Test {
protected:
    KeyInputTest() {
        // Keys wait in a queue and are injected from inside the frame, right after its events
        // phase, so the update of that same frame sees them.
        hook_ = e.engine().AddFrameHook(engine::FramePhase::AfterEvents, [this] {
            for (auto& [k, down] : pending_) e.engine().input().InjectKey(k, down);
            pending_.clear();
        });
        root = e.world().CreateGameObject("root")->AddComponent<Root>();
        // The power source is in place before the game layer is fetched, and the layer then gets
        // the same one explicitly.
        GameElement::SetDefaultPower(root);
        game = &InputControllerToGame::inst();
        game->SetPower(root);
        game->KeyDownEventEvent = [this](CgKeyCode k) { log.push_back("down " + std::to_string(static_cast<int>(k))); };
        game->DoubleKeyDownEventEvent = [this](CgKeyCode k) {
            log.push_back("double " + std::to_string(static_cast<int>(k)));
        };
        game->KeyUpEvent = [this](CgKeyCode k) { log.push_back("up " + std::to_string(static_cast<int>(k))); };
        game->DirEvent = [this](int a) { log.push_back("dir " + std::to_string(a)); };
    }
    // The default power points into this test's world and the hook captures this, so both are
    // withdrawn while the engine member is still alive.
    ~KeyInputTest() override {
        GameElement::SetDefaultPower(nullptr);
        e.engine().RemoveFrameHook(hook_);
    }
    // Down on one frame, up on the next.
    void Press(KeyCode k) {
        pending_.push_back({k, true});
        e.RunFrames(1);
        pending_.push_back({k, false});
        e.RunFrames(1);
    }
    // Hands over the lines and leaves the log empty, so each check sees only what happened since
    // the previous one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    testsupport::TestEngine e;
    Root* root = nullptr;
    InputControllerToGame* game = nullptr;
    std::vector<std::string> log;

private:
    int hook_ = 0;
    std::vector<std::pair<KeyCode, bool>> pending_;
};

TEST_F(KeyInputTest, ASecondPressWithinFiftyFramesIsADoublePress) {
    Press(KeyCode::J);
    // The first J goes down in frame 1 and the second in frame 33, after one release frame and 30
    // idle ones. That is 32 frames apart and inside the window.
    e.RunFrames(30);
    Press(KeyCode::J);
    // A double press replaces the plain one and is not added to it. The exact lists also show that
    // releasing a keyboard key raises no "up" line.
    EXPECT_EQ(Take(), (std::vector<std::string>{"down 1", "double 1"}));
    Press(KeyCode::J);  // a third quick press is a double again
    EXPECT_EQ(Take(), (std::vector<std::string>{"double 1"}));
    e.RunFrames(60);
    Press(KeyCode::J);
    Press(KeyCode::K);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down 1", "down 2"})) << "after the window, and another key";
}

TEST_F(KeyInputTest, NothingIsRaisedWhileStoppedUncontrollableOrFrozen) {
    struct Case {
        const char* name;
        bool stop, cannot, freeze;
    };
    const Case cases[] = {{"stopped", true, false, false}, {"cannot control", false, true, false},
                          {"frozen", false, false, true}};
    for (const auto& c : cases) {
        root->stop = c.stop;
        root->cannot = c.cannot;
        game->SetFreeze(c.freeze);
        int frames = 0;
        ActionInfo count;
        count.Init([&](const std::any&, const std::any&, const std::any&, const std::any&) { ++frames; });
        // A frame callback is registered as well, since blocking must stop the callbacks and not
        // only the key events.
        game->AddNewEvent("count", count);
        Press(KeyCode::J);
        game->IsJoystickMove = true;
        e.RunFrames(3);
        EXPECT_EQ(Take(), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(frames, 0) << c.name << ": no frame callback runs";
        // The callback refers to a counter that ends with this loop pass, so it has to be removed
        // before the next one. The joystick flag is cleared so it does not leak into the next
        // case.
        game->RemoveNewEven("count");
        game->IsJoystickMove = false;
    }
    root->stop = root->cannot = false;
    game->SetFreeze(false);
    // The idle frames outlast the double-press window, so nothing from the blocked phase can
    // affect the press that shows input works again.
    e.RunFrames(60);
    Press(KeyCode::L);
    EXPECT_EQ(Take(), (std::vector<std::string>{"down 3"}));
}

TEST_F(KeyInputTest, AJoystickHeldThreeFramesThenReleased) {
    std::vector<std::vector<std::string>> frames;
    for (int f = 0; f < 5; ++f) {
        if (f < 3) {
            // The flag is set before each of the three held frames and never cleared here. The
            // empty fourth frame shows that a frame uses it up.
            game->IsJoystickMove = true;
            game->joystickAngle = 44.5f;
        }
        e.RunFrames(1);
        frames.push_back(Take());
    }
    // The direction is reported from the first held frame, but the press comes one frame later.
    // The release likewise follows only after one quiet frame.
    EXPECT_EQ(frames, (std::vector<std::vector<std::string>>{
                          {"dir 44"}, {"down 0", "dir 44"}, {"dir 44"}, {}, {"up 0"}}))
        << "44.5 rounds to the even neighbour";
}

TEST_F(KeyInputTest, DestroyingTheControllerDropsTheGameLayer) {
    ASSERT_TRUE(InputControllerToGame::exists());
    engine::GameObject* go = &game->controller->gameObject();
    e.world().Destroy(go);
    e.RunFrames(1);
    // This check must come before the next call to inst(), which creates a new layer. The
    // fixture's game pointer is stale from here on.
    EXPECT_FALSE(InputControllerToGame::exists());
    EXPECT_NE(&InputControllerToGame::inst(), nullptr);
    EXPECT_TRUE(InputControllerToGame::inst().controller);
}

// Arrows have two names: the letter of the matching direction key by default, and their own name
// when directions are turned off.
struct NameCase {
    KeyCode key;
    const char* down;       // getKeyDownCode()
    const char* downNoDir;  // getKeyDownCode(false)
    CgKeyCode game;
};

TEST_F(KeyInputTest, KeysHaveNamesAndGameKeys) {
    const NameCase cases[] = {
        {KeyCode::LeftArrow, "A", "LeftArrow", CgKeyCode::Dir}, {KeyCode::UpArrow, "W", "UpArrow", CgKeyCode::Dir},
        {KeyCode::Space, " ", " ", CgKeyCode::None},            {KeyCode::J, "J", "J", CgKeyCode::Attack},
        {KeyCode::O, "O", "O", CgKeyCode::Skill4},              {KeyCode::Alpha7, "7", "7", CgKeyCode::None},
        {KeyCode::F12, "F12", "F12", CgKeyCode::None},          {KeyCode::Escape, "Escape", "Escape", CgKeyCode::None},
    };
    for (const auto& c : cases) {
        std::string down, noDir, up;
        // The pressed key is visible only in its own frame, so the names are read from inside the
        // frames. Press runs a down frame and an up frame, and each string keeps the first name it
        // gets.
        int id = e.engine().AddFrameHook(engine::FramePhase::AfterUpdate, [&] {
            if (down.empty()) down = UtilsKey::getKeyDownCode();
            if (noDir.empty()) noDir = UtilsKey::getKeyDownCode(false);
            if (up.empty()) up = UtilsKey::getKeyUpCode();
        });
        Press(c.key);
        e.engine().RemoveFrameHook(id);
        EXPECT_EQ(down, c.down) << c.down;
        EXPECT_EQ(noDir, c.downNoDir) << c.down;
        EXPECT_EQ(UtilsKey::KeyCodeToCg(down), c.game) << c.down;
        EXPECT_FALSE(up.empty()) << c.down;
    }
    EXPECT_EQ(UtilsKey::stringToKeyCode("Z"), 122);
    EXPECT_EQ(UtilsKey::stringToKeyCode("RightCommand"), 309);
    // An unknown name gives 0.
    EXPECT_EQ(UtilsKey::stringToKeyCode("nope"), 0);
    // A lower-case letter finds the same game key as an upper-case one.
    EXPECT_EQ(UtilsKey::KeyCodeToCg("k"), CgKeyCode::Roll);
    EXPECT_EQ(UtilsKey::KeyCodeToCg(static_cast<int>(KeyCode::U)), CgKeyCode::Skill2);
}

}  // namespace
