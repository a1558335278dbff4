// The program's automation surface as outside drivers meet it: the seed
// that makes a run repeat, the dump a program can play from, and the
// window checks by class name.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "engine/Log.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

namespace {

using e2e::AppRun;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class AutomationTest : public ::testing::Test {
protected:
    AutomationTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    // Runs `script` (its FILE words relative to a fresh folder) with a fresh
    // data folder and returns the exit code.
    int RunScript(const std::string& script, const std::vector<std::string>& options = {}) {
        testsupport::TempDir data{"acorn-e2e"};
        std::string text = script;
        for (std::size_t at = text.find("@/"); at != std::string::npos; at = text.find("@/"))
            text.replace(at, 2, out.path().string() + "/");
        AppRun run(data.path(), options);
        return run.RunFile(out.Write("script.txt", text));
    }
    testsupport::TempDir out{"acorn-e2e-out"};
};

// The menu swells one game chosen at random every few seconds: the seed
// decides which, and nothing else differs between two runs.
TEST_F(AutomationTest, OneSeedRepeatsTheRunAnotherSeedDealsAnother) {
    const std::string script = "wait 4.5\ndump @/menu.json\n";
    std::map<std::uint32_t, std::vector<std::string>> dumps;
    for (std::uint32_t seed : {7u, 7u, 8u}) {
        ASSERT_EQ(RunScript(script, {"--seed", std::to_string(seed)}), 0);
        dumps[seed].push_back(ReadAll(out / "menu.json"));
    }
    ASSERT_EQ(dumps[7].size(), 2u);
    EXPECT_FALSE(dumps[7][0].empty());
    EXPECT_EQ(dumps[7][0], dumps[7][1]) << "the same seed and script write the same dump";
    auto seven = nlohmann::json::parse(dumps[7][0]), eight = nlohmann::json::parse(dumps[8][0]);
    EXPECT_EQ(seven["seed"], 7);
    EXPECT_EQ(eight["seed"], 8);
    EXPECT_NE(seven["objects"], eight["objects"]) << "another seed swells another game";
}

TEST_F(AutomationTest, TheLogFirstNamesTheSeed) {
    testsupport::LogCapture log;
    ASSERT_EQ(RunScript("frames 1\n", {"--seed", "4294967295"}), 0);
    ASSERT_EQ(RunScript("frames 1\n"), 0);  // AppRun's own seed
    const std::vector<std::string>& lines = log.lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "seed 4294967295");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "seed 1"), 1);
}

// What a driver needs to play: where each thing is, what it shows, which
// windows are open, top last.
TEST_F(AutomationTest, TheDumpListsWindowsByClassAndWhereToTap) {
    const std::string tile = "AllUI/Windows/mainScene/listObj/Scroll View/Grid/0";
    ASSERT_EQ(RunScript("wait 0.6\ndump @/menu.json\ntap \"" + tile +
                        "\"\nwait 0.5\nexpect-window FruitWindow\nexpect-window FruitsWindow\n"
                        "expect-no-window FruitShowWindow\ndump @/fruits.json\n"),
              0);
    auto menu = nlohmann::json::parse(ReadAll(out / "menu.json"));
    auto fruits = nlohmann::json::parse(ReadAll(out / "fruits.json"));
    EXPECT_EQ(menu["windows"], nlohmann::json::array({"MainScenesWindow"}));
    EXPECT_EQ(fruits["windows"], nlohmann::json::array({"MainScenesWindow", "FruitWindow"}));
    EXPECT_EQ(menu["scene"], "Main");
    EXPECT_GT(fruits["time"].get<double>(), menu["time"].get<double>());

    nlohmann::json first;
    for (const auto& o : menu["objects"])
        if (o["path"] == tile) first = o;
    ASSERT_TRUE(first.is_object()) << "the first game tile is listed";
    EXPECT_EQ(first["active"], true);
    const auto& r = first["rect"];
    EXPECT_GT(r["w"].get<int>(), 0);
    EXPECT_GT(r["h"].get<int>(), 0);
    EXPECT_GE(r["x"].get<int>(), 0);
    EXPECT_LE(r["x"].get<int>() + r["w"].get<int>(), 1280);
    bool hasCollider = false;
    for (const auto& c : first["components"]) hasCollider |= c["kind"] == "BoxCollider";
    EXPECT_TRUE(hasCollider) << first.dump();

    // Each game tile's caption reads as the menu shows it.
    int captions = 0;
    for (const auto& o : menu["objects"])
        if (o["path"] == tile + "/txt")
            for (const auto& c : o["components"])
                if (c["kind"] == "Label") captions += c["text"] == "识水果";
    EXPECT_EQ(captions, 1);
}

}  // namespace
