#pragma once
// The UI brought up as the application root does it, on a headless engine
// with SDL (fonts, textures) and a resources root made of the built one
// plus whatever a test writes into it; pointer taps through SDL events, as
// a user's would come; and the log lines of the test.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/TestEngine.h"
#include "support/LogCapture.h"

namespace uitest {

// Links every entry of the built resources root into `root` (UI/ file by
// file, so tests can add templates beside the real ones).
void LinkBuiltResources(const std::filesystem::path& root);

// Registers the layers and depths, opens the mask: the application root's InitUI.
void InitUI();

class UITest : public ::testing::Test {
protected:
    UITest();
    ~UITest() override;

    engine::World& world() { return e.world(); }
    void RunFrames(int n) { e.RunFrames(n); }
    void RunSeconds(double s) { e.RunSeconds(s); }
    // Writes a file into the resources root.
    void WriteResource(const std::string& relative, const std::string& content) {
        e.resourcesDir().Write(relative, content);
    }

    // Press and release at a screen point (window pixels, origin top-left),
    // one frame each.
    void TapAt(glm::vec2 screen);
    // At the centre of the object's widget; fails the test when it is not on screen.
    void Tap(engine::GameObject* go);
    glm::vec2 ScreenOf(engine::GameObject* go);

    // A sprite of the Common atlas on a panel (depth 50) under the UI root,
    // with a box collider when asked: something to tap.
    engine::GameObject* MakeSprite(const std::string& name, glm::vec2 pos, glm::ivec2 size = {120, 80},
                                   bool collider = true);

    bool Logged(const std::string& part) const;
    const std::vector<std::string>& errors() const { return errors_.lines; }

    testsupport::TestEngine e{{.sdl = true}};

private:
    engine::GameObject* testPanel_ = nullptr;
    testsupport::LogCapture errors_{engine::LogLevel::Warning};
};

}  // namespace uitest
