/*
 * Builds the ground that UI tests stand on. The fixture's constructor pins the engine's wall clock
 * and links the built resources into the test's own root; the layers and the app root come up when
 * a test calls InitUI. MakeSprite then puts widgets on one shared panel, and Tap finds a widget's
 * place on screen and sends SDL mouse events there. Layout and input take effect as frames run, so
 * the tap helpers advance the engine themselves.
 */
#include "support/UITestKit.h"

#include <SDL.h>

#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "toolkit/Panel.h"
#include "toolkit/Sprite.h"
#include "ui/root/CgUIConfig.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "toolkit/Automation.h"
#include "toolkit/UICamera.h"
#include "ui/components/UIComponentTypes.h"
#include "ui/root/AllUIManager.h"
#include "ui/root/AppUI.h"

namespace fs = std::filesystem;

namespace uitest {

// The root must not hold these names yet, since create_symlink throws when the target name exists.
// Entries other than UI are linked whole, so a path below such a folder leads into the built
// resources themselves.
void LinkBuiltResources(const fs::path& root) {
    const fs::path built = ACORN_TEST_RESOURCES_DIR;
    for (const auto& entry : fs::directory_iterator(built)) {
        const fs::path name = entry.path().filename();
        if (name == "UI") {
            fs::create_directories(root / "UI");
            for (const auto& ui : fs::directory_iterator(entry.path()))
                fs::create_symlink(ui.path(), root / "UI" / ui.path().filename());
            continue;
        }
        fs::create_symlink(entry.path(), root / name);
    }
}

// The constructor does not call this, so a test that needs the app root calls it first. The camera
// is asked for after AppUI::Init, and a missing one is skipped.
void InitUI() {
    UIComponentTypes::Register();
    AppUI::Init();
    if (toolkit::UICamera* cam = AllUIManager::getUICamera())
        if (engine::Camera* c = cam->camera()) c->multiTouchEnabled = false;
}

UITest::UITest() {
    // Click cool-downs read the wall clock; it must follow the virtual one.
    e.engine().clock().SetWallClock({2024, 6, 1, 9, 0, 0, 0});
    LinkBuiltResources(e.resourcesDir().path());
}

UITest::~UITest() = default;

engine::GameObject* UITest::MakeSprite(const std::string& name, glm::vec2 pos, glm::ivec2 size, bool collider) {
    // The panel is made on first use and shared by later sprites; if a test has destroyed it, the
    // next call makes a new one.
    if (!engine::IsLive(testPanel_)) {
        testPanel_ = world().CreateGameObject("TestPanel", CgUIConfig::AllUI());
        testPanel_->AddComponent<toolkit::Panel>()->SetDepth(50);
    }
    engine::GameObject* go = world().CreateGameObject(name, testPanel_);
    go->transform().SetLocalPosition({pos.x, pos.y, 0});
    auto* sprite = go->AddComponent<toolkit::Sprite>();
    sprite->SetAtlas(std::string_view("Common"));
    sprite->SetSpriteName("btn_green");
    sprite->SetDimensions(size.x, size.y);
    // The collider is fitted last because its size comes from the sprite, whose dimensions must be
    // set by then.
    if (collider) {
        go->AddComponent<engine::BoxCollider>();
        sprite->ResizeCollider();
    }
    return go;
}

bool UITest::Logged(const std::string& part) const {
    return errors_.Contains(part);
}

// The motion event brings the pointer to the point before the press. Press and release go into
// separate frames, so the UI sees the button held for one frame. Coordinates are rounded to the
// nearest pixel: 99.5 becomes 100.
void UITest::TapAt(glm::vec2 screen) {
    auto push = [&](Uint32 type) {
        engine::PushMouseEvent(type, static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
    };
    push(SDL_MOUSEMOTION);
    push(SDL_MOUSEBUTTONDOWN);
    e.RunFrames(1);
    push(SDL_MOUSEBUTTONUP);
    e.RunFrames(1);
}

glm::vec2 UITest::ScreenOf(engine::GameObject* go) {
    // Layout first, so anchors and fresh widgets are where they will be drawn.
    e.RunFrames(1);
    auto p = go ? toolkit::ScreenCenterOf(*go) : std::nullopt;
    EXPECT_TRUE(p.has_value()) << (go ? go->name() : "null") << " is not on screen";
    // The failure above does not stop the test, so a point far outside the window is returned and
    // a following tap lands on no widget.
    return p.value_or(glm::vec2(-1000, -1000));
}

// Takes three frames in all: one for layout in ScreenOf, then two in TapAt.
void UITest::Tap(engine::GameObject* go) { TapAt(ScreenOf(go)); }

}  // namespace uitest
