/*
 * Gives parent-center tests a fixture that swaps the manager's clock for one moved by hand and
 * records the status changes and rest warnings it announces. The manager owns the clock while the
 * fixture keeps a raw pointer to it, and Play moves that clock in step with the manager's checks.
 * A separate log collector lets a test count messages.
 */
#pragma once
// A parent-center manager on a headless engine with clocks the test sets.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "parent/ParentCenterManager.h"
#include "parent/ParentCenterStore.h"
#include "support/TestEngine.h"

namespace parenttest {

// Wall and boot clocks under the test's hand; both move with Advance.
class FakeClock : public ParentClock {
public:
    engine::LocalDateTime wall = *engine::LocalDateTime::Parse("2026-12-24 10:00:00");
    // A test may empty this to have no boot reading; Advance then moves the wall clock alone.
    std::optional<BootReading> boot = BootReading{"boot-a", 1000};

    engine::LocalDateTime LocalNow() const override { return wall; }
    std::optional<BootReading> Boot() const override { return boot; }
    // Changes the wall clock only, as a user setting the time would, so it drifts apart from the
    // boot reading.
    void Set(const std::string& text) { wall = *engine::LocalDateTime::Parse(text); }
    void Advance(double seconds) {
        wall = engine::LocalDateTime::FromMillisecondsSinceYear1(wall.MillisecondsSinceYear1() +
                                                                  static_cast<std::int64_t>(seconds * 1000));
        if (boot) boot->seconds += seconds;
    }
};

// Collects log lines while alive.
class LogLines {
public:
    LogLines() {
        // The callback holds this, so the destructor has to unsubscribe before lines is destroyed.
        // Each message is copied, as the view may not outlive the call.
        id_ = engine::Log::Subscribe([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogLines() { engine::Log::Unsubscribe(id_); }
    // Counts lines, not occurrences: a line holding the text twice adds one.
    int Containing(std::string_view part) const {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

class ParentTest : public ::testing::Test {
protected:
    ParentTest() {
        engine::Log::SetStderrEnabled(false);
        auto c = std::make_unique<FakeClock>();
        // Taken before the move below, after which the manager owns the clock.
        clock = c.get();
        manager().SetClock(std::move(c));
        manager().OnStatusChange = [this](ParentCenterManager::Status s) { announced.push_back(s); };
        manager().OnRestWarning = [this] { ++warnings; };
    }
    ~ParentTest() override { engine::Log::SetStderrEnabled(true); }

    ParentCenterManager& manager() { return ParentCenterManager::inst(); }
    engine::PrefsStore& prefs() { return e.engine().prefs(); }
    static std::string Key(const char* stem) { return ParentCenterStore::Key(stem); }

    // Runs the check as the fixed steps would for `seconds`, moving the clocks along.
    void Play(double seconds) {
        // Rounds to the nearest number of 0.4-second steps: Play(10) runs 25, while Play(0.5) runs
        // one and moves the clocks by only 0.4.
        const int checks = static_cast<int>(seconds / 0.4 + 0.5);
        for (int i = 0; i < checks; ++i) {
            clock->Advance(0.4);
            // The clock moves before these calls, so the checks already see the elapsed 0.4
            // seconds.
            for (int s = 0; s < manager().checkFrame; ++s) manager().Check();
        }
    }

    testsupport::TestEngine e;
    FakeClock* clock = nullptr;
    std::vector<ParentCenterManager::Status> announced;
    int warnings = 0;
};

}  // namespace parenttest
