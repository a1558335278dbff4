/*
 * Reads the fixed step and the streaming-assets paths from the engine at each call. The paths use
 * forward slashes on every platform.
 */
#include "core/GameConfig.h"

#include "engine/Engine.h"
#include "engine/Time.h"

float GameConfig::FixedDetalTime() { return engine::Time::fixedDeltaTime(); }

std::string GameConfig::FirstUnZipPath() {
    auto* e = engine::Engine::Current();
    return e ? e->paths().streamingAssets.generic_string() : std::string();
}

std::string GameConfig::Version_StreamPath() {
    auto* e = engine::Engine::Current();
    return e ? (e->paths().streamingAssets / "version.txt").generic_string() : std::string();
}
