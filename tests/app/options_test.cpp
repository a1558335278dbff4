// The command line: every option, and the errors that print the usage.
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

// One command line carries all the options together, so an option that swallowed its neighbour's
// value would show up in the checks below.
TEST(Options, AcceptsEveryOption) {
    auto r = app::ParseOptions({"--headless", "--frames", "30", "--virtual-time", "--clock", "2026-12-22 21:00:00",
                                "--data-dir", "/tmp/d", "--resources", "/tmp/r", "--script", "s.txt", "--window",
                                "800x600", "--renderer", "software", "--fullscreen", "--seed", "7", "--boot",
                                "b0-a1 180.5"});
    // An assertion and not an expectation, because the next line dereferences the result; the
    // parser's error text is printed on failure.
    ASSERT_TRUE(r.options) << r.error;
    const auto& o = *r.options;
    EXPECT_TRUE(o.engine.headless);
    EXPECT_TRUE(o.engine.virtualTime);
    EXPECT_TRUE(o.engine.fullscreen);
    EXPECT_EQ(o.frames, 30);
    ASSERT_TRUE(o.engine.wallClock);
    EXPECT_EQ(o.engine.wallClock->hour, 21);
    EXPECT_EQ(o.engine.dataDir, "/tmp/d");
    EXPECT_EQ(o.engine.resourcesDir, "/tmp/r");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.engine.width, 800);
    EXPECT_EQ(o.engine.height, 600);
    EXPECT_EQ(o.engine.renderer, engine::RendererKind::Software);
    // No argument above names this flag; the check pins that parsing this command line leaves it
    // set.
    EXPECT_TRUE(o.engine.requireResources);
    EXPECT_EQ(o.seed, 7u);
    ASSERT_TRUE(o.engine.bootClock);
    EXPECT_EQ(o.engine.bootClock->id, "b0-a1");
    // 180.5 has an exact binary form, so comparing with plain equality is sound.
    EXPECT_EQ(o.engine.bootClock->seconds, 180.5);
    EXPECT_FALSE(app::ParseOptions({}).options->seed) << "no seed given: the run draws one";
    EXPECT_EQ(app::ParseOptions({"--script", "-"}).options->script, "-") << "standard input";
    EXPECT_EQ(app::ParseOptions({"--renderer", "gl"}).options->engine.renderer, engine::RendererKind::Gl);
    EXPECT_EQ(app::ParseOptions({}).options->engine.renderer, engine::RendererKind::Auto) << "auto decides by default";
}

TEST(Options, RejectsBadCommandLines) {
    // Each row breaks one rule: an unknown option, a missing value, a number that is malformed or
    // out of range, or a value of the wrong shape. February 30 has the right shape but is no real
    // date, 4294967296 is one past the 32-bit seed range, and the boot rows lack a part, have one
    // too many or give seconds that are not a finite, non-negative number.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--frames"},          {"--frames", "-1"},      {"--frames", "3x"},
        {"--window", "800"},  {"--window", "0x0"},   {"--clock", "tomorrow"}, {"--clock", "2026-02-30 00:00:00"}, {"--clock", "2024-01-0112:00:00"},
        {"--clock", "2024-1-1 12:00:00"}, {"--clock", "+2024-01-01 12:00:00"},
        {"--renderer", "vk"}, {"--data-dir"},        {"--script"},            {"--seed"},
        {"--seed", "-1"},     {"--seed", "seven"},   {"--seed", "4294967296"}, {"--seed", "7.5"},
        {"--boot"},           {"--boot", "abc"},     {"--boot", "abc -5"},    {"--boot", " 5"},
        {"--boot", "a b 5"},  {"--boot", "a 5s"},    {"--boot", "a nan"},
    };
    for (const auto& args : bad) {
        auto r = app::ParseOptions(args);
        // The label names only the option, so rows that share an option look alike in a failure
        // message.
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

}  // namespace
