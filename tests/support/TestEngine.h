#pragma once
// A headless engine on a virtual clock with a fresh data folder, for tests.
//   testsupport::TestEngine e;            // no SDL, no resources
//   testsupport::TestEngine e({.sdl = true, .resources = true});
//   e.RunFrames(30);                      // one second at 30 fps
#include <memory>

#include "engine/Engine.h"
#include "support/TempDir.h"

namespace testsupport {

struct TestEngineOptions {
    bool sdl = false;        // start SDL with the dummy video driver (textures, fonts)
    bool resources = false;  // use the built resources root instead of an empty folder
    int fps = 30;
    bool sound = false;      // open the sound device (SDL_AUDIODRIVER picks it)
};

class TestEngine {
public:
    explicit TestEngine(TestEngineOptions options = {});
    ~TestEngine();
    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    const TempDir& dataDir() const { return data_; }
    const TempDir& resourcesDir() const { return resources_; }
    void RunFrames(int n) { engine_->RunFrames(n); }
    // Runs frames until `seconds` of virtual time have passed.
    void RunSeconds(double seconds);

private:
    TempDir data_{"acorn-data"};
    TempDir resources_{"acorn-res"};
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
