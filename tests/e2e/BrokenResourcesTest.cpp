// The program started on a damaged copy of its resources: what is broken is
// said, and what cannot work without it stops the start-up instead of
// showing a screen nobody can use or leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AppRun.h"
#include "games/fruit/FruitWindow.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/components/list/CgListView.h"

namespace {

namespace fs = std::filesystem;
using e2e::AppRun;

// Each test gets its own copy of the resources, so the damage never reaches the built ones. The
// AppRun is a member, which keeps the app alive for checks after Run returns. It is declared after
// the folders and is therefore destroyed before them.
class BrokenResourcesTest : public ::testing::Test {
protected:
    BrokenResourcesTest() { fs::copy(ACORN_TEST_RESOURCES_DIR, root.path(), fs::copy_options::recursive); }
    // The first half of the file, as a copy cut short leaves it.
    void Truncate(const std::string& relative) {
        const fs::path file = root / relative;
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // Opening with trunc empties the file, so the whole text has to be in memory by now. A
        // file of 101 bytes keeps its first 50.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
    }
    int Run(const std::string& script) {
        const fs::path file = data / "script.txt";
        std::ofstream(file) << script;
        // This second --resources follows AppRun's default one on the command line and takes its
        // place. Assigning also destroys the previous AppRun, and its app, before the next one
        // starts.
        run = std::make_unique<AppRun>(data.path() / "saved", std::vector<std::string>{"--resources", root.path().string()});
        return run->RunFile(file);
    }
    testsupport::TempDir root{"acorn-broken-res"}, data{"acorn-e2e"};
    std::unique_ptr<AppRun> run;
};

TEST_F(BrokenResourcesTest, AMissingTableIsNamedOnce) {
    fs::remove(root / "table/fruit.txt");
    testsupport::LogCapture log(engine::LogLevel::Warning);
    ASSERT_EQ(Run("wait 0.6\n"
                  "tap \"AllUI/Windows/mainScene/listObj/Scroll View/Grid/0\"\n"
                  "wait 0.3\n"
                  "expect-window FruitWindow\n"
                  "quit\n"),
              0);
    // The window can still be examined after the script's quit because the fixture holds the app.
    ASSERT_NE(FruitWindow::inst(), nullptr);
    EXPECT_EQ(FruitWindow::inst()->list->Length(), 0) << "the book is empty";
    EXPECT_EQ(log.Count("table Resources/table/fruit is missing"), 1) << log.All();
}

TEST_F(BrokenResourcesTest, ACoreTemplateThatDoesNotLoadEndsTheStartUp) {
    for (const char* core : {"UI/AllUI", "UI/MessageBox", "UI/UIMask"}) {
        SCOPED_TRACE(core);
        // Starts again from a full copy, so exactly one template is damaged in each pass.
        fs::remove_all(root.path());
        fs::copy(ACORN_TEST_RESOURCES_DIR, root.path(), fs::copy_options::recursive);
        Truncate(std::string(core) + ".tpl");
        testsupport::LogCapture log(engine::LogLevel::Error);
        // The script itself asks for exit code 0, so a 1 can only come from the start-up being
        // stopped.
        EXPECT_EQ(Run("key Escape\nwait 1\nquit 0\n"), 1);
        EXPECT_EQ(log.Count(std::string("start-up stopped: the core template \"") + core + "\" does not load"), 1u)
            << log.All();
        EXPECT_LE(run->app().engine().clock().frameCount(), 1u) << "the run ends in the frame that built it";
    }
}

}  // namespace
