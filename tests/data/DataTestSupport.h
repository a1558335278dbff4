#pragma once
// Shared by the data tests: a headless engine with empty resources and data
// folders to write table files into, and a log recorder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace datatest {

// Every log line while it lives; stderr stays quiet.
using LogRecorder = testsupport::LogCapture;

// A headless engine whose resources root, persistent-data folder and
// application data folder (the parent of the resources root) all lie in one
// temporary folder.
class IsolatedEngine {
public:
    explicit IsolatedEngine(bool sdl = false) {
        std::filesystem::create_directories(root_.path() / "resources");
        engine::EngineOptions o;
        o.headless = true;
        o.virtualTime = true;
        o.initSdl = sdl;
        o.dataDir = root_.path() / "data";
        o.resourcesDir = root_.path() / "resources";
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->Start();
    }
    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    void RunFrames(int n) { engine_->RunFrames(n); }
    std::filesystem::path resourcesDir() const { return root_.path() / "resources"; }
    std::filesystem::path dataDir() const { return root_.path() / "data"; }
    std::filesystem::path appDataDir() const { return root_.path(); }
    static void Write(const std::filesystem::path& file, const std::string& content) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    testsupport::TempDir root_{"acorn-datatest"};
    std::unique_ptr<engine::Engine> engine_;
};

class DataTest : public ::testing::Test {
protected:
    // A resources-folder file ("table/fruit.txt").
    void Resource(const std::string& relative, const std::string& content) {
        IsolatedEngine::Write(e.resourcesDir() / relative, content);
    }
    // A persistent-data file (the override folder).
    void Override(const std::string& relative, const std::string& content) {
        IsolatedEngine::Write(e.dataDir() / relative, content);
    }
    void AppData(const std::string& relative, const std::string& content) {
        IsolatedEngine::Write(e.appDataDir() / relative, content);
    }

    LogRecorder log;
    IsolatedEngine e;
};

}  // namespace datatest
