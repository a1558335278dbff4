/*
 * Covers the diagnostic helpers: a log mirror that copies log lines to a file and keeps exception
 * lines for a panel, the panel host, application queries, path checks and debug text. Log calls
 * queue text, a frame writes the queue out, and a failed write ends the mirroring. Much of the
 * state is static, so the tests reset it to keep one from affecting the next. Host effects such as
 * sleep time, opened links and quitting are read back from the engine.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "DataTestSupport.h"
#include "data/diagnostics/DebugPanel.h"
#include "data/diagnostics/FilePath.h"
#include "data/diagnostics/ImGuiLayer.h"
#include "data/diagnostics/OutLog.h"
#include "data/diagnostics/UtilsApplication.h"
#include "data/diagnostics/UtilsDebug.h"
#include "engine/HostServices.h"

namespace {

using datatest::DataTest;

// Line ends are dropped, and a file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class OutLogTest : public DataTest {
protected:
    void SetUp() override {
        // Panel lines and the write queue are static and may still hold text from an earlier test.
        OutLog::Clear();
        OutLog::mWriteTxt.clear();
    }
};

TEST_F(OutLogTest, EveryRunStartsAFreshFileWithItsFirstLine) {
    // The old file has to exist before the first inst() call, because the point is that its text
    // is gone afterwards.
    Override("outLog.txt", "old run\n");
    OutLog* mirror = OutLog::inst();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(OutLog::inst(), mirror);
    EXPECT_EQ(mirror->gameObject().name(), "OutLog");
    engine::Log::Info("hello");
    engine::Log::Warning("careful");
    // Lines wait in mWriteTxt until a frame runs; after it the queue must be empty.
    e.RunFrames(1);
    EXPECT_EQ(Lines(mirror->outpath), (std::vector<std::string>{"开始Log", "hello", "careful"}));
    EXPECT_TRUE(OutLog::mWriteTxt.empty());
}

TEST_F(OutLogTest, PanelKeepsTheLastHundredAndOneExceptionLines) {
    OutLog::inst();
    for (int i = 0; i < 150; ++i) engine::Log::Exception("boom " + std::to_string(i));
    engine::Log::Error("not an exception");
    // Of the messages 0 to 149 the last 101 remain, 49 to 149. The plain error after them is not
    // taken in, or it would be the last line.
    ASSERT_EQ(OutLog::mLines.size(), 101u);
    EXPECT_EQ(OutLog::mLines.front(), "boom 49");
    EXPECT_EQ(OutLog::mLines.back(), "boom 149");
    OutLog::Log("a", 1, 2.5);
    EXPECT_EQ(OutLog::mLines.back(), "a, 1, 2.5");
    OutLog::Clear();
    EXPECT_TRUE(OutLog::mLines.empty());
}

TEST_F(OutLogTest, AFailingWriteStopsTheMirrorInsteadOfRetrying) {
    OutLog* mirror = OutLog::inst();
    // A regular file takes the place of the folder in outpath, so the file below it cannot be
    // opened on any platform.
    Override("blocker", "a file, not a folder");
    mirror->outpath = (e.dataDir() / "blocker" / "outLog.txt").string();
    engine::Log::Info("lost");
    e.RunFrames(3);
    EXPECT_FALSE(mirror->IsWriting());
    EXPECT_TRUE(OutLog::mWriteTxt.empty());
    engine::Log::Info("after");
    e.RunFrames(1);
    // Once stopped, the mirror must not queue new lines either, since nothing would ever empty the
    // queue.
    EXPECT_TRUE(OutLog::mWriteTxt.empty());
    EXPECT_TRUE(log.Has("the log file mirror stops"));
}

TEST_F(OutLogTest, PanelHostDrawsRegisteredPanelsHeadless) {
    OutLog* mirror = OutLog::inst();
    mirror->isShowGUI = true;
    engine::Log::Exception("shown");
    GUITestMono* host = GUITestMono::inst();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject().name(), "GUITestMono");
    // Making the mirror is enough to register its panel; the test adds none itself.
    EXPECT_EQ(host->PanelCount(), 1u);
    e.RunFrames(2);
    // The host and its panel count are checked in every build, but frames can be drawn only where
    // Dear ImGui is built in.
    if (!ImGuiLayer::Available()) GTEST_SKIP() << "built without Dear ImGui";
    EXPECT_EQ(host->framesDrawn(), 2u);
}

// ---- application utilities ----

TEST_F(DataTest, ScreenSleepIsSavedOnceAndPutBack) {
    // The saved time is static, so it is set to the unsaved mark here and again at the end.
    UtilsApplication::currentSleepTime = UtilsApplication::kNoSavedSleep;
    auto& host = e.engine().host();
    host.SetScreenSleepTimeout(30);
    UtilsApplication::ResetScreenSleep();
    EXPECT_EQ(host.ScreenSleepTimeout(), 30);  // nothing saved: nothing changes
    UtilsApplication::ScreenNeverSleep();
    EXPECT_EQ(host.ScreenSleepTimeout(), engine::HostServices::NeverSleep);
    // A second call must not save the never-sleep value over the 30, or the reset below would
    // bring back the wrong time.
    UtilsApplication::ScreenNeverSleep();
    UtilsApplication::ResetScreenSleep();
    EXPECT_EQ(host.ScreenSleepTimeout(), 30);
    // A further round shows that a reset also frees the saved slot for the next use.
    UtilsApplication::ScreenNeverSleep();
    UtilsApplication::ResetScreenSleep();
    EXPECT_EQ(host.ScreenSleepTimeout(), 30);
    UtilsApplication::currentSleepTime = UtilsApplication::kNoSavedSleep;
}

TEST_F(DataTest, ApplicationQueries) {
    EXPECT_TRUE(UtilsApplication::IsPlaying());
    EXPECT_TRUE(UtilsApplication::IsLandscape());
    EXPECT_FALSE(UtilsApplication::IsPortrait());
    EXPECT_FALSE(UtilsApplication::RunningPlatform().empty());
    UtilsApplication::OpenURL("");
    UtilsApplication::OpenURL("https://example.org/");
    // The empty address is dropped, so a single entry remains.
    EXPECT_EQ(e.engine().host().OpenedUrls(), std::vector<std::string>{"https://example.org/"});
    UtilsApplication::Quit();
    // Quit leaves a request on the engine, which goes on running for the rest of the test.
    EXPECT_TRUE(e.engine().quitRequested());
}

TEST_F(DataTest, LevelsLoadByName) {
    int built = 0;
    e.world().RegisterScene("Main", [&](engine::World&) { ++built; });
    UtilsApplication::LoadLevel("");
    e.RunFrames(1);
    EXPECT_EQ(built, 0);
    UtilsApplication::LoadLevel("Main");
    e.RunFrames(1);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(e.world().activeSceneName(), "Main");
    // A number names no scene: nothing is built and the log says so.
    UtilsApplication::LoadLevel(0);
    e.RunFrames(1);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(log.Has("scenes load by name"));
}

TEST_F(DataTest, FilePathRemembersTheFirstAnswer) {
    const std::string file = (e.dataDir() / "later.txt").string();
    EXPECT_FALSE(FilePath::Exists(file));
    Override("later.txt", "now here");
    // The file exists by now, but the first answer was kept, so a path checked too early stays
    // false.
    EXPECT_FALSE(FilePath::Exists(file));
    EXPECT_FALSE(FilePath::Exists(""));
}

TEST_F(DataTest, DebugTextsOfArraysAndMaps) {
    EXPECT_EQ(UtilsDebug::LogIntArray(std::vector<int>{1, 2, 3}), "1,2,3,");
    // The second argument is the index of the last item in a row, so 2 gives rows of three.
    EXPECT_EQ(UtilsDebug::LogIntArray(std::vector<int>{1, 2, 3, 4, 5, 6}, 2), "1,2,3,\n4,5,6,\n");
    // String maps join key and value directly, whereas the int map below puts a colon between
    // them.
    EXPECT_EQ(UtilsDebug::LogDictionary(std::map<std::string, std::string>{{"a", "x"}, {"b", "y"}}), "ax,by,");
    EXPECT_EQ(UtilsDebug::LogDictionary(std::map<int, int>{{1, 10}, {2, 20}}), "1:10,2:20,");
    EXPECT_EQ(UtilsDebug::LogArray(std::vector<std::string>{"p", "q"}), "p\nq\n");
    EXPECT_EQ(UtilsDebug::LogIntArray(nullptr), "");
    EXPECT_TRUE(log.Has("1,2,3,"));
    const auto before = log.lines.size();
    UtilsDebug::LogList(nullptr);
    // A null list must write no log line at all, not even an empty one.
    EXPECT_EQ(log.lines.size(), before);
}

}  // namespace
