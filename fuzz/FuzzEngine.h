/*
 * Gives a fuzzing process one started engine, built on the first call of Get, with resource and
 * data folders under a root named after the process id. Write puts input bytes into a file and
 * Remove deletes it, so a target can place a file, let the engine read it and clear it away before
 * the next input. The constructor creates the folders before starting the engine on them.
 */
#pragma once
// The engine the fuzz targets read their files through: headless, no SDL,
// its folders on a memory file system when there is one (the preferences
// store syncs every write).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace fuzz {

class FuzzEngine {
public:
    static FuzzEngine& Get() {
        // Never deleted, so the engine's destructor does not run at exit; the atexit handler only
        // removes the folders.
        static FuzzEngine* instance = new FuzzEngine();
        return *instance;
    }
    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& resources() const { return resources_; }
    const std::filesystem::path& data() const { return data_; }
    const std::filesystem::path& appData() const { return root_; }

    static void Write(const std::filesystem::path& file, const uint8_t* bytes, size_t size) {
        std::filesystem::create_directories(file.parent_path());
        // Truncation keeps the tail of a longer earlier input out of the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes),
                                                                      static_cast<std::streamsize>(size));
    }
    static void Remove(const std::filesystem::path& file) {
        // A file that is already gone is no error here.
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }

private:
    FuzzEngine() {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        root_ = base / ("acorn-fuzz-" + std::to_string(::getpid()));
        resources_ = root_ / "resources";
        data_ = root_ / "data";
        std::filesystem::create_directories(resources_);
        std::filesystem::create_directories(data_);
        engine::Log::SetStderrEnabled(false);
        engine::EngineOptions o;
        o.headless = true;
        o.virtualTime = true;
        o.initSdl = false;
        o.dataDir = data_;
        o.resourcesDir = resources_;
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->Start();
        std::atexit([] { std::filesystem::remove_all(Get().root_); });
    }

    std::filesystem::path root_, resources_, data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace fuzz
