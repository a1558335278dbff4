// Fixed steps, time scale, the wall clock, timed routines and delayed calls.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/TestEngine.h"
#include "support/LogCapture.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;

namespace {

// Checks how game time drives fixed steps, clocks, coroutines and delayed calls. One group of
// tests uses the TimeAndRoutines fixture, where a Host component carries the routines and
// RunFrames moves virtual time on by 1/30 s a frame. Another builds a bare Clock, either virtual
// or fed by a fake time source, and calls BeginFrame by hand. The small routines log or count each
// time they are resumed, so a test can tell in which frame a wait ended. Date and boot time
// parsing is tested from tables of texts.
class Host : public Component {
public:
    int fixedSteps = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
};

class TimeAndRoutines : public testing::Test {
protected:
    TimeAndRoutines() {
        engine::Log::SetStderrEnabled(false);
        go = te.world().CreateGameObject("host");
        host = go->AddComponent<Host>();
        // With that frame spent here, RunFrames(n) in a test stands for n/30 s of unscaled time.
        te.RunFrames(1);  // the first frame has no elapsed time
    }
    testsupport::TestEngine te;
    GameObject* go;
    Host* host;
};

TEST_F(TimeAndRoutines, FixedStepsFollowScaledTime) {
    te.RunFrames(30);  // one second at 30 fps
    // 50 steps in one second: a fixed step is 0.02 s.
    EXPECT_EQ(host->fixedSteps, 50);
    engine::Time::SetTimeScale(0);
    te.RunFrames(30);
    EXPECT_EQ(host->fixedSteps, 50) << "time scale 0 stops fixed steps";
    engine::Time::SetTimeScale(2);
    te.RunFrames(15);
    // 15 frames at double speed are again one second of scaled time, so 50 more steps.
    EXPECT_EQ(host->fixedSteps, 100);
    // 1 + 30 + 30 + 15: frames are counted at time scale 0 too.
    EXPECT_EQ(engine::Time::frameCount(), 76u);
}

TEST_F(TimeAndRoutines, WallClockSetAdvancesWithGameTime) {
    auto start = engine::LocalDateTime::Parse("2026-12-31 23:59:59");
    ASSERT_TRUE(start);
    te.engine().clock().SetWallClock(*start);
    // 31/30 s is a little over one second, so the clock has just passed midnight into the new year
    // and the second still reads 0.
    te.RunFrames(31);
    auto now = engine::Time::LocalNow();
    EXPECT_EQ(now.year, 2027);
    EXPECT_EQ(now.month, 1);
    EXPECT_EQ(now.second, 0);
}

// Nothing of the wall clock leaks into a virtual run: the date and time it
// reads move by exactly the game time that passed, with or without --clock.
TEST(VirtualClock, TheTimeOfDayAdvancesOnlyWithGameTime) {
    engine::Clock clock(true);
    clock.SetTargetFrameRate(30);
    // The start value is kept because it comes from the system's date; the checks below use only
    // the difference from it.
    const std::int64_t start = clock.LocalNow().MillisecondsSinceYear1();
    EXPECT_GT(start, engine::LocalDateTime::Parse("2020-01-01 00:00:00")->MillisecondsSinceYear1())
        << "it starts from the system's date";
    EXPECT_EQ(clock.RealtimeMilliseconds(), 0);
    for (int i = 0; i < 31; ++i) clock.BeginFrame();  // the first frame has no elapsed time
    // 30 frames of 1/30 s must give exactly 1000 ms. Cutting each frame to whole milliseconds
    // would give 30 * 33 = 990.
    EXPECT_EQ(clock.LocalNow().MillisecondsSinceYear1() - start, 1000);
    EXPECT_EQ(clock.RealtimeMilliseconds(), 1000);
}

// A real clock keeps its frames on a grid of frame periods: what a frame
// reads is the grid point it started on, so late wake-ups do not add up, a
// frame that ran long costs no later frame, a 0.1 s wait at 30 fps takes
// three frames, and a frame woken early by a press reads its own moment.
double g_fakeNow = 0;
// Time source handed to the real clock, in seconds; it stands still until a test moves g_fakeNow.
double FakeNow() { return g_fakeNow; }

TEST(RealClock, FramesStandOnTheGridOfFramePeriods) {
    struct Row {
        const char* name;
        int fps;
        std::vector<double> startsMs;   // when each frame begins
        std::vector<double> timesMs;    // the unscaled time each frame reads
        double waitAfterLastMs;         // sleep asked for right after the last frame began
    };
    // One frame period in milliseconds, about 33.3; the grid points are its multiples.
    const double p = 1000.0 / 30;
    // In the long frame row the second frame was due at 33.3 and starts at 83.0, so it reads the
    // last grid point passed, 66.7, and the wait runs to 100. In the early row the frame at 50.0
    // comes before its due point 66.7, so it reads 50.0 itself. The stall of 1000 ms adds only
    // 333.3 to the time read, yet the next start, 1033.5, is matched to the real grid at 31
    // periods and adds one period.
    const Row rows[] = {
        {"woken late each time", 30, {0, 33.9, 67.1, 100.2, 134.0}, {0, p, 2 * p, 3 * p, 4 * p}, 5 * p - 134.0},
        {"a long frame, then one on time", 30, {0, 83.0, 100.1}, {0, 2 * p, 3 * p}, 4 * p - 100.1},
        {"a long frame asks for the next grid point", 30, {0, 83.0}, {0, 2 * p}, 3 * p - 83.0},
        {"woken early by a press", 30, {0, 33.4, 50.0, 66.8}, {0, p, 50.0, 2 * p}, 3 * p - 66.8},
        {"a stall counts a third of a second", 30, {0, 1000.0, 1033.5}, {0, 1000.0 / 3, 1000.0 / 3 + p}, 32 * p - 1033.5},
        {"uncapped: the time as it is", 0, {0, 5.0, 12.5}, {0, 5.0, 12.5}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_fakeNow = 50.0;  // any start
        // A new clock for each row, made while the fake time is at the row's start, so that the
        // first frame reads 0.
        engine::Clock clock(false, &FakeNow);
        clock.SetTargetFrameRate(row.fps);
        for (std::size_t i = 0; i < row.startsMs.size(); ++i) {
            g_fakeNow = 50.0 + row.startsMs[i] / 1000.0;
            clock.BeginFrame();
            EXPECT_NEAR(clock.unscaledTime() * 1000.0, row.timesMs[i], 1e-6) << "frame " << i + 1;
        }
        EXPECT_NEAR(clock.SecondsUntilNextFrame() * 1000.0, row.waitAfterLastMs, 1e-6);
    }
}

TEST(RealClock, ATenthOfASecondAtThirtyFramesASecondTakesThreeFramesHoweverLateTheyWake) {
    // Lateness in milliseconds, each value well below the period of 33.3.
    for (double lateMs : {0.0, 0.4, 1.7, 6.0}) {
        SCOPED_TRACE(lateMs);
        g_fakeNow = 7.0;
        engine::Clock clock(false, &FakeNow);
        clock.SetTargetFrameRate(30);
        clock.BeginFrame();
        const double until = clock.time() + 0.1f;  // as a routine's wait counts it
        int frames = 0;
        // The small margin is needed because 0.1f is slightly more than 0.1: three periods would
        // fall short by about 1.5e-9 s and a fourth frame would be counted.
        while (clock.time() + 1e-6 < until) {
            // The first frames of a run wake on time, the later ones late.
            g_fakeNow += clock.SecondsUntilNextFrame() + (frames ? lateMs : 0.0) / 1000.0;
            clock.BeginFrame();
            ++frames;
        }
        EXPECT_EQ(frames, 3);
    }
}

// The boot clock: a virtual run has none until it is set, and then it moves
// with game time only; a real clock reads the machine's.
TEST(BootClock, IsSetByHandInAVirtualRunAndAdvancesWithGameTime) {
    engine::Clock clock(true);
    clock.SetTargetFrameRate(30);
    EXPECT_FALSE(clock.BootNow()) << "the machine's boot is not part of a virtual run";
    clock.SetWallClock(*engine::LocalDateTime::Parse("2026-12-24 10:00:00"));
    clock.SetBootClock({"boot-a", 100});
    for (int i = 0; i < 31; ++i) clock.BeginFrame();
    // Set one hour ahead after the frames have run; the boot seconds must still be 100 + 30/30 =
    // 101.
    clock.SetWallClock(*engine::LocalDateTime::Parse("2026-12-24 11:00:00"));
    ASSERT_TRUE(clock.BootNow());
    EXPECT_EQ(clock.BootNow()->id, "boot-a");
    EXPECT_NEAR(clock.BootNow()->seconds, 101, 1e-9) << "a wall clock set ahead moves nothing";
    // A real clock may have no boot time to give, so its values are checked only when there is
    // one.
    if (auto real = engine::Clock(false).BootNow()) {
        EXPECT_FALSE(real->id.empty());
        EXPECT_GT(real->seconds, 0);
    }
}

// The accepted form is an id without spaces, one space and a finite number of at least 0 that runs
// to the end of the text. A missing id, a missing number or anything after the number gives an
// empty result.
TEST(BootClock, ParsesAnIdAndSeconds) {
    struct Row {
        const char* text;
        bool ok;
        double seconds;
    } rows[] = {{"abc 12", true, 12}, {"abc 0", true, 0}, {"abc 1.5", true, 1.5}, {"abc", false, 0},
                {"abc -1", false, 0}, {" 12", false, 0},  {"a b 1", false, 0},   {"abc 1x", false, 0},
                {"abc inf", false, 0}, {"abc ", false, 0}};
    for (const Row& r : rows) {
        auto b = engine::BootTime::Parse(r.text);
        EXPECT_EQ(b.has_value(), r.ok) << r.text;
        // Reads the value only if there is one, so a wrongly refused row fails the check above
        // without an empty optional being read.
        if (b && r.ok) EXPECT_EQ(b->seconds, r.seconds) << r.text;
    }
}

TEST(LocalDateTime, MillisecondsSinceYear1RoundTrip) {
    struct Row {
        const char* text;
        std::int64_t days;  // days since 0001-01-01
    };
    for (Row r : {Row{"0001-01-01 00:00:00", 0}, Row{"1970-01-01 00:00:00", 719162},
                  Row{"2024-02-29 12:30:00", 738944}}) {
        auto t = engine::LocalDateTime::Parse(r.text);
        ASSERT_TRUE(t) << r.text;
        // Whole-number division drops the time of day: 12:30 on the leap day still counts as day
        // 738944.
        EXPECT_EQ(t->MillisecondsSinceYear1() / 86'400'000, r.days) << r.text;
        EXPECT_EQ(engine::LocalDateTime::FromMillisecondsSinceYear1(t->MillisecondsSinceYear1()).ToString(), r.text);
    }
    // Days and months that do not exist, hour 24, and texts with a missing separator, a missing
    // digit or a leading space are all refused, not corrected.
    for (const char* bad : {"2026-02-30 00:00:00", "2026-13-01 00:00:00", "noon", "2026-01-01 24:00:00",
                            "2024-01-0112:00:00", "2024-1-01 12:00:00", " 2024-01-01 12:00:00", "2024-01-01 12:00:0"})
        EXPECT_FALSE(engine::LocalDateTime::Parse(bad)) << bad;
}

// The routine keeps the bare pointer across its waits, so the vector must live until the routine
// has ended or been stopped.
Routine Steps(std::vector<std::string>* log) {
    log->push_back("start");
    co_await engine::NextFrame{};
    log->push_back("frame");
    co_await engine::WaitForSeconds{0.5f};
    log->push_back("half");
}

TEST_F(TimeAndRoutines, RoutineRunsToFirstWaitThenResumesOnTime) {
    std::vector<std::string> log;
    auto id = host->StartCoroutine(Steps(&log), "Steps");
    // StartCoroutine itself runs the routine up to its first wait, before any frame.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    te.RunFrames(1);
    EXPECT_EQ(log.back(), "frame");
    te.RunFrames(14);  // 14/30 s < 0.5 s
    EXPECT_EQ(log.size(), 2u);
    // The 0.5 s wait began in the frame that logged the second entry; this is the 15th frame
    // since, and 15/30 s reaches it.
    te.RunFrames(1);
    EXPECT_EQ(log.back(), "half");
    EXPECT_FALSE(host->IsCoroutineRunning(id));
}

TEST_F(TimeAndRoutines, ScaledWaitStandsStillAtTimeScaleZero) {
    std::vector<std::string> log;
    host->StartCoroutine(Steps(&log));
    te.RunFrames(1);
    engine::Time::SetTimeScale(0);
    // Two seconds of frames at scale 0 add nothing to the wait.
    te.RunFrames(60);
    EXPECT_EQ(log.back(), "frame");
    engine::Time::SetTimeScale(1);
    // 16/30 s is about 0.53 s of scaled time, enough for the whole wait.
    te.RunFrames(16);
    EXPECT_EQ(log.back(), "half");
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child");
    co_await engine::NextFrame{};
    log->push_back("child done");
}

Routine Parent(std::vector<std::string>* log) {
    // The child starts at once, in the same call that started the parent, and the parent goes on
    // in the frame in which the child ends.
    co_await Child(log);
    log->push_back("parent");
}

TEST_F(TimeAndRoutines, AwaitingAChildContinuesWhenItEnds) {
    std::vector<std::string> log;
    host->StartCoroutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    te.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent"}));
}

// Counts once when started and once for each frame after that, so n frames give n + 1 ticks.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

TEST_F(TimeAndRoutines, StopByIdNameAllAndWithHost) {
    int a = 0, b = 0, c = 0;
    auto ida = host->StartCoroutine(Forever(&a), "a");
    host->StartCoroutine(Forever(&b), "b");
    host->StartCoroutine(Forever(&c), "c");
    te.RunFrames(2);
    host->StopCoroutine(ida);
    host->StopCoroutine("b");
    te.RunFrames(2);
    // 1 at the start and 2 from frames; the two frames after the stop add nothing. The third
    // routine was not stopped and has 1 + 4 = 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 5);
    host->StopAllCoroutines();
    te.RunFrames(1);
    EXPECT_EQ(c, 5);

    int d = 0;
    host->StartCoroutine(Forever(&d));
    // Destroyed before the next frame, so the routine keeps only the tick from its start.
    te.world().Destroy(go);
    te.RunFrames(3);
    EXPECT_EQ(d, 1) << "a routine dies with its host";
    EXPECT_EQ(te.world().routineCount(), 0u);
}

Routine StopsItself(Host* h, int* ticks) {
    ++*ticks;
    co_await engine::NextFrame{};
    ++*ticks;
    // Stops the routine that is running. It still goes on to its next wait but is not resumed from
    // there, so the third increment is not reached.
    h->StopAllCoroutines();
    co_await engine::NextFrame{};
    ++*ticks;
}

Routine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(TimeAndRoutines, SelfStopAndExceptionsEndOnlyTheirRoutines) {
    int ticks = 0, other = 0, survivor = 0;
    host->StartCoroutine(StopsItself(host, &ticks));
    // Started after the routine that stops all, and so not yet resumed when that one acts in the
    // first frame: its count stays at 1.
    host->StartCoroutine(Forever(&other));
    Host* second = te.world().CreateGameObject("second")->AddComponent<Host>();
    second->StartCoroutine(Throws(), "Throws");
    second->StartCoroutine(Forever(&survivor));
    // Collects the lines logged at Exception level, where the thrown error must show up exactly
    // once.
    testsupport::LogCapture log(engine::LogLevel::Exception);
    te.RunFrames(3);
    const std::vector<std::string>& errors = log.lines;
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(other, 1) << "stopping all on the host stopped its sibling";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    // 1 at the start and one for each of the 3 frames, on the same host as the routine that threw.
    EXPECT_EQ(survivor, 4) << "a throwing routine ends alone";
}

TEST_F(TimeAndRoutines, InvokeAndCancelInvoke) {
    int fired = 0, repeats = 0;
    host->Invoke([&] { ++fired; }, 0.1f, "once");
    host->InvokeRepeating([&] { ++repeats; }, 0.0f, 0.2f, "tick");
    EXPECT_TRUE(host->IsInvoking("once"));
    // Three frames are 0.1 s, just enough for the single call, after which its name is no longer
    // listed as pending.
    te.RunFrames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host->IsInvoking("once"));
    te.RunFrames(27);  // 1.0 s in all: repeats at 0, 0.2, ... 0.8 (and maybe 1.0)
    // A lower bound, since the repeat at 1.0 s may or may not fall within these frames.
    EXPECT_GE(repeats, 5);
    host->CancelInvoke("tick");
    int before = repeats;
    te.RunFrames(30);
    EXPECT_EQ(repeats, before);
}

TEST_F(TimeAndRoutines, DelayedDestroy) {
    GameObject* doomed = te.world().CreateGameObject("doomed");
    engine::Handle<GameObject> h(doomed);
    // Counted with the doomed object still in the scene, to show that the delay is kept without
    // adding a root.
    const std::size_t roots = te.world().roots().size();
    te.world().Destroy(doomed, 0.5f);
    EXPECT_EQ(te.world().roots().size(), roots) << "no helper object in the scene";
    // 14/30 s is about 0.47 s, still short of the delay; two more frames make about 0.53 s, past
    // it.
    te.RunFrames(14);
    EXPECT_TRUE(h);
    te.RunFrames(2);
    EXPECT_FALSE(h);
}

}  // namespace
