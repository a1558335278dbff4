// Keys and the pointer from SDL events, one touch at a time; ray casts
// from the orthographic camera.
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "support/TestEngine.h"

using engine::Input;
using engine::KeyCode;

namespace {

// Feeds hand-built SDL events and injected keys to an Input, then reads back its edge flags, held
// state and pointer position. BeginFrame marks the border between frames: edges raised before it
// are gone after it, while held state carries over. The key name tests turn key codes into names
// and SDL keys and back again. The Raycast tests build a small world with a tagged camera and box
// colliders, and turn screen pixels into rays to see which collider is returned.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the button member of the event union is filled, which fits button down and up events but
// not mouse motion. The default device id 0 stands for an ordinary mouse.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(InputState, KeyEdgesLastOneFrame) {
    Input in;
    in.InjectKey(KeyCode::Escape, true);
    EXPECT_TRUE(in.keyDown(KeyCode::Escape));
    EXPECT_TRUE(in.key(KeyCode::Escape));
    in.BeginFrame();
    // The key is still held here. BeginFrame drops the down edge alone, so a held key reports
    // keyDown once.
    EXPECT_FALSE(in.keyDown(KeyCode::Escape));
    EXPECT_TRUE(in.key(KeyCode::Escape));
    in.InjectKey(KeyCode::Escape, false);
    EXPECT_TRUE(in.keyUp(KeyCode::Escape));
    EXPECT_FALSE(in.key(KeyCode::Escape));
}

TEST(InputState, OneTouchIsFollowedAndSyntheticMouseIgnored) {
    Input in;
    in.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), 1280, 720);
    EXPECT_TRUE(in.pointerDown());
    // SDL gives finger positions as fractions of the window: 0.5 * 1280 = 640 and 0.25 * 720 =
    // 180.
    EXPECT_FLOAT_EQ(in.position().x, 640);
    EXPECT_FLOAT_EQ(in.position().y, 180);
    // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. Taking this one as well
    // would move the pointer to (5, 5).
    in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), 1280, 720);
    in.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), 1280, 720);  // a second finger
    in.HandleEvent(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f), 1280, 720);
    EXPECT_FLOAT_EQ(in.position().x, 640);
    in.BeginFrame();
    in.HandleEvent(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f), 1280, 720);
    EXPECT_TRUE(in.pointerHeld()) << "lifting the second finger does not end the first touch";
    in.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), 1280, 720);
    EXPECT_TRUE(in.pointerUp());
    EXPECT_FALSE(in.pointerHeld());
}

TEST(InputState, MouseDrivesThePointer) {
    Input in;
    in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), 1280, 720);
    in.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 110, 210), 1280, 720);
    // No BeginFrame lies between press and release, so both edges are visible in the same frame
    // and a quick click is not lost. The position is that of the later event.
    EXPECT_TRUE(in.pointerDown());
    EXPECT_TRUE(in.pointerUp());
    EXPECT_FLOAT_EQ(in.position().x, 110);
}

TEST(KeyNames, RoundTrip) {
    for (KeyCode k : {KeyCode::Escape, KeyCode::Space, KeyCode::A, KeyCode::Z, KeyCode::Alpha5, KeyCode::F11,
                      KeyCode::LeftArrow})
        EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(k)), k);
    EXPECT_EQ(engine::KeyCodeFromName("escape"), KeyCode::Escape);
    EXPECT_EQ(engine::KeyCodeFromName("NoSuchKey"), KeyCode::None);
    EXPECT_EQ(engine::KeyCodeFromSdl(SDLK_AC_BACK), KeyCode::Escape);
}

// The automation runner sends a key as the SDL key the engine reads back as
// that key, for every key code a script can name.
TEST(KeyNames, EveryNamedKeyTravelsThroughSdlAndBack) {
    int named = 0;
    for (int i = 1; i < engine::kKeyCodeCount; ++i) {
        auto k = static_cast<KeyCode>(i);
        // Codes without a name are skipped, so gaps in the numbering do not fail the test.
        if (engine::KeyCodeName(k) == "None") continue;
        ++named;
        ASSERT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(k)), k) << i;
        ASSERT_NE(engine::SdlKeyFromKeyCode(k), SDLK_UNKNOWN) << engine::KeyCodeName(k);
        EXPECT_EQ(engine::KeyCodeFromSdl(engine::SdlKeyFromKeyCode(k)), k) << engine::KeyCodeName(k);
    }
    // Keeps the loop from passing with too few keys checked: at least 61 codes must have had a
    // name.
    EXPECT_GE(named, 26 + 10 + 15 + 10);
    EXPECT_EQ(engine::SdlKeyFromKeyCode(KeyCode::Escape), SDLK_ESCAPE) << "the desktop key, not Android's back";
}

class Raycast : public testing::Test {
protected:
    Raycast() {
        engine::Log::SetStderrEnabled(false);
        auto* camGo = te.world().CreateGameObject("cam");
        camGo->SetTag("MainCamera");
        cam = camGo->AddComponent<engine::Camera>();
        // The size is half the view height: 2 * 360 units cover 720 pixels.
        cam->orthographicSize = 360;  // one world unit per pixel at 720 high
    }
    engine::BoxCollider* Box(const char* name, glm::vec3 pos, glm::vec3 size) {
        auto* go = te.world().CreateGameObject(name);
        go->transform().SetLocalPosition(pos);
        auto* b = go->AddComponent<engine::BoxCollider>();
        b->size = size;
        return b;
    }
    testsupport::TestEngine te;
    engine::Camera* cam;
};

TEST_F(Raycast, ScreenAndWorldConvertBothWays) {
    EXPECT_EQ(engine::Camera::main(), cam);
    // Screen y grows downwards and world y upwards. Pixel (740, 310) is 100 right of and 50 above
    // the centre (640, 360), hence world (100, 50).
    glm::vec3 w = cam->ScreenToWorldPoint({640 + 100, 360 - 50});
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 50, 1e-3);
    glm::vec2 s = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(s.x, 740, 1e-3);
    EXPECT_NEAR(s.y, 310, 1e-3);
}

TEST_F(Raycast, NearestActiveColliderIsHit) {
    auto* back = Box("back", {0, 0, 10}, {200, 200, 0});
    auto* front = Box("front", {0, 0, -5}, {100, 100, 0});
    // Larger than the other two and further to the near side than front, so only its inactive
    // state keeps it from being a candidate for the hit.
    auto* hidden = Box("hidden", {0, 0, -50}, {400, 400, 0});
    hidden->gameObject().SetActive(false);
    auto hit = engine::Physics::Raycast(cam->ScreenPointToRay({640, 360}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, front);
    // 80 units right of centre: front reaches 50 to that side, back reaches 100.
    hit = engine::Physics::Raycast(cam->ScreenPointToRay({640 + 80, 360}));  // outside front, inside back
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, back);
    EXPECT_FALSE(engine::Physics::Raycast(cam->ScreenPointToRay({5, 5})));
    front->gameObject().SetLayer(5);
    // The mask has each layer bit set but bit 5, where front was just moved, so the same ray now
    // goes on to back.
    hit = engine::Physics::Raycast(cam->ScreenPointToRay({640, 360}), 1e9f, ~(1u << 5));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, back) << "masked layers are skipped";
}

}  // namespace
