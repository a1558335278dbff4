/*
 * Turns the few test options into full engine options, always headless and on virtual time, and
 * starts the engine at once.
 */
#include "support/TestEngine.h"

#include <cmath>

#include "engine/Log.h"

namespace testsupport {

TestEngine::TestEngine(TestEngineOptions options) {
    engine::EngineOptions o;
    o.headless = true;
    o.virtualTime = true;
    o.initSdl = options.sdl;
    o.dataDir = data_.path();
    o.resourcesDir = options.resources ? std::filesystem::path(ACORN_TEST_RESOURCES_DIR) : resources_.path();
    o.targetFrameRate = options.fps;
    o.soundWhenHeadless = options.sound;
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine_ = std::make_unique<engine::Engine>(o);
    engine_->Start();
}

TestEngine::~TestEngine() { engine_.reset(); }

void TestEngine::RunSeconds(double seconds) {
    // Rounds up to whole frames: 0.25 s at 30 fps is 7.5, so 8 run. The small subtraction stops
    // floating-point error from adding a frame.
    int frames = static_cast<int>(std::ceil(seconds * engine_->clock().targetFrameRate() - 1e-9));
    RunFrames(frames);
}

}  // namespace testsupport
