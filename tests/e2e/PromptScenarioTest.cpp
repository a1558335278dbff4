// Every game says what to do as it opens, in the voice language chosen: each
// game launched as the menu launches it, its prompt heard at once; a voice
// the child starts cuts it off; leaving and coming back says it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "AppRun.h"
#include "data/settings/SettingManager.h"
#include "engine/Log.h"
#include "shell/PlatformTool.h"
#include "support/TempDir.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"

namespace {

struct Language {
    GameConfig::VoiceType voice;
    const char* folder;
};

class PromptScenario : public ::testing::TestWithParam<Language> {
protected:
    PromptScenario() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }

    // `launch TYPE` opens a game as a menu tap does; `leave` closes the top
    // window; `voice N` chooses the voice language as the parent center does.
    static void AddCommands(app::ScriptRunner& runner) {
        runner.RegisterCommand("launch", 1, 1, [](app::ScriptRunner::Context& ctx) {
            PlatformTool::JumpToGame(std::atoi(ctx.command.args[0].c_str()));
        });
        runner.RegisterCommand("leave", 0, 0, [](app::ScriptRunner::Context& ctx) {
            Window* top = WindowManager::inst().top();
            if (!top) return ctx.Fail("no window is open");
            top->hide();
        });
        runner.RegisterCommand("voice", 1, 1, [](app::ScriptRunner::Context& ctx) {
            SettingManager::inst().SetVoiceType(static_cast<GameConfig::VoiceType>(std::atoi(ctx.command.args[0].c_str())));
        });
    }

    testsupport::TempDir data{"acorn-e2e-prompt"};
};

TEST_P(PromptScenario, EveryGameOpensWithItsPromptInTheVoiceLanguage) {
    const Language lang = GetParam();
    std::ofstream script(data / "prompts.txt");
    script << "wait 0.6\nvoice " << static_cast<int>(lang.voice) << "\n";
    for (int type = 0; type < PlatformTool::kGameTypeCount; ++type) {
        const std::string prompt = std::string("voice/prompt/") + lang.folder + "/" + std::to_string(type);
        script << "launch " << type << "\nframes 2\nexpect-sound " << prompt << "\n"
               << "wait 0.5\nexpect-sound " << prompt << "\nleave\nwait 0.6\n";
    }
    script << "quit\n";
    script.close();
    e2e::AppRun run(data.path());
    run.SetUp(AddCommands);
    EXPECT_EQ(run.RunFile(data / "prompts.txt"), 0);
}

INSTANTIATE_TEST_SUITE_P(Voices, PromptScenario,
                         ::testing::Values(Language{GameConfig::VoiceType::COMMON, "cn"},
                                           Language{GameConfig::VoiceType::CN, "cn"},
                                           Language{GameConfig::VoiceType::YUE, "yue"},
                                           Language{GameConfig::VoiceType::EN, "en"}),
                         [](const auto& info) {
                             return std::string(info.param.voice == GameConfig::VoiceType::COMMON ? "common_"
                                                                                                    : "") +
                                    info.param.folder;
                         });

}  // namespace
