// A rest survives a restart; the boot clock decides within one boot, the
// wall clock after a reboot, and the rest never grows past its length.
#include <gtest/gtest.h>

#include "ParentTestSupport.h"

namespace {

using parenttest::FakeClock;
using parenttest::LogLines;
using Status = ParentCenterManager::Status;

// One start of the app with a rest on record. The clocks move separately, so a row can set the
// wall clock forward or back while the boot clock runs on. The rest is 300 s in every row, and
// secondsLeft is 300 minus the time elapsed on the clock that counts.
struct Resume {
    const char* name;
    std::string storedWall;  // the stored start, as text; "" for the real start
    const char* storedBoot;
    double storedBootSeconds;
    double wallMoved;  // seconds the wall clock moved since the start
    const char* bootId;  // nullptr: no boot clock now
    double bootMoved;
    Status status;
    int secondsLeft;
};

TEST(ParentResume, AStoredRestResumesFromTheRightClock) {
    // With the same boot id the boot clock wins: 300 - 180 = 120, even if the wall clock claims an
    // hour. With another id or no boot clock the wall clock is used: 300 - 60 = 240. A negative
    // wall difference counts as nothing elapsed, so the full 300 remain. A start of "0" or one
    // that cannot be read means no rest.
    const Resume cases[] = {
        {"closed 2 min in, back 1 min later", "", "boot-a", 1000, 180, "boot-a", 180, Status::Relax, 120},
        {"wall clock an hour ahead, same boot", "", "boot-a", 1000, 3600, "boot-a", 180, Status::Relax, 120},
        {"wall clock set back, same boot", "", "boot-a", 1000, -3600, "boot-a", 180, Status::Relax, 120},
        {"rebooted: the wall clock decides", "", "boot-a", 1000, 180, "boot-b", 5, Status::Relax, 120},
        {"rebooted after the rest", "", "boot-a", 1000, 400, "boot-b", 5, Status::Gaming, 0},
        {"rebooted, wall clock set back", "", "boot-a", 1000, -3600, "boot-b", 5, Status::Relax, 300},
        {"no boot clock now", "", "boot-a", 1000, 60, nullptr, 0, Status::Relax, 240},
        {"same boot, rest over", "", "boot-a", 1000, 0, "boot-a", 300, Status::Gaming, 0},
        {"no rest pending", "0", "", 0, 0, "boot-a", 0, Status::Gaming, 0},
        {"unreadable start", "12ab", "", 0, 0, "boot-a", 0, Status::Gaming, 0},
    };
    for (const Resume& c : cases) {
        testsupport::TestEngine e;
        ParentCenterManager& m = ParentCenterManager::inst();
        auto owned = std::make_unique<FakeClock>();
        // SetClock takes the clock over, so a plain pointer is kept to move it afterwards.
        FakeClock* clock = owned.get();
        m.SetClock(std::move(owned));
        m.SetRelaxTime(5);
        ParentCenterStore::RestStart start;
        start.wallSeconds = clock->WallSeconds();
        start.bootId = c.storedBoot;
        start.bootSeconds = c.storedBootSeconds;
        m.store().WriteRestStart(start);
        // Has to follow WriteRestStart, which would otherwise overwrite the odd text.
        if (!c.storedWall.empty())
            e.engine().prefs().SetString(ParentCenterStore::Key(ParentCenterStore::PRE_RELAX_TIME), c.storedWall);
        // Moved only after the start was stored, so the shift is exactly the wall time that seems
        // to have passed.
        clock->wall = engine::LocalDateTime::FromMillisecondsSinceYear1(clock->wall.MillisecondsSinceYear1() +
                                                                        static_cast<std::int64_t>(c.wallMoved * 1000));
        if (c.bootId) clock->boot = BootReading{c.bootId, c.storedBootSeconds + c.bootMoved};
        else clock->boot.reset();
        std::vector<Status> announced;
        // Set before Init, because Init itself announces the status it resumes.
        m.OnStatusChange = [&announced](Status s) { announced.push_back(s); };
        m.Init();
        EXPECT_EQ(m.sta, c.status) << c.name;
        EXPECT_EQ(m.GetDownRelexSecond(), c.secondsLeft) << c.name;
        // Exactly one announcement: a resumed rest must not show up as gaming first.
        EXPECT_EQ(announced, std::vector<Status>{c.status}) << c.name;
    }
}

TEST(ParentResume, ARestStartInTheFutureRunsTheFullRestOnceWithALogLine) {
    testsupport::TestEngine e;
    ParentCenterManager& m = ParentCenterManager::inst();
    auto owned = std::make_unique<FakeClock>();
    FakeClock* clock = owned.get();
    // Without a boot clock the wall time alone decides.
    clock->boot.reset();
    m.SetClock(std::move(owned));
    m.SetRelaxTime(5);
    // A start one day (86400 s) ahead of now, as after the clock was set back.
    e.engine().prefs().SetString(ParentCenterStore::Key(ParentCenterStore::PRE_RELAX_TIME),
                                 std::to_string(clock->WallSeconds() + 86400));
    LogLines log;
    m.Init();
    EXPECT_EQ(m.sta, Status::Relax);
    // Plain subtraction would give 300 + 86400 s left.
    EXPECT_EQ(m.GetDownRelexSecond(), 300) << "never longer than the chosen rest";
    EXPECT_EQ(log.Containing("future"), 1);
}

TEST(ParentResume, InsideTheSleepPeriodTheAppStartsAsleep) {
    testsupport::TestEngine e;
    ParentCenterManager& m = ParentCenterManager::inst();
    auto owned = std::make_unique<FakeClock>();
    owned->Set("2026-12-24 21:30:00");
    m.SetClock(std::move(owned));
    // Index 3 starts sleep at 21:30, the very minute the clock shows. No status comes before it,
    // so Init has to choose sleep by itself.
    m.SetSleepStartIndex(3);
    m.Init();
    EXPECT_EQ(m.sta, Status::Sleep);
    EXPECT_FALSE(m.CheckCanPlay());
}

}  // namespace
