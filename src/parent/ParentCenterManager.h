#pragma once
// Play time, rest and sleep control. The check runs on every 20th fixed
// step: it adds the elapsed play (or rest) time, switches to a rest at the
// play limit and back after the rest, and to sleep inside the sleep period;
// every change of status is announced through OnStatusChange (and once at
// Init). A rest survives a restart: its start is stored with the wall clock
// and, when readable, the boot clock, which decides within the same boot so
// that a changed wall clock neither ends nor stretches the rest.
//
// The manager also keeps the per-game launch counts of the statistics chart
// and the minutes played on each of the last seven days.
//
//   ParentCenterManager& m = ParentCenterManager::inst();
//   m.OnStatusChange = [](ParentCenterManager::Status s) { ... };
//   m.Init();
//
// Main thread only. One instance per engine run (engine/RunInstances.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "parent/ParentCenterStore.h"
#include "parent/ParentClock.h"
#include "parent/ParentGate.h"
#include "parent/PlayDays.h"
#include "ui/components/report/ReportData.h"
#include "util/Callback.h"

class CgUpdateCompenent;

class ParentCenterManager {
public:
    enum class Status { Gaming = 0, Relax = 1, Sleep = 2 };
    using StatisticsBuilder = std::function<std::vector<ReportData>(std::vector<int>&)>;

    static ParentCenterManager& inst();

    Callback<Status> OnStatusChange;
    // One minute before the play limit, once per play stretch, when a rest follows.
    Callback<> OnRestWarning;
    // True while a game window is open: play time per day counts only then.
    std::function<bool()> IsGameOpen;

    engine::Handle<CgUpdateCompenent> update;
    int checkFrame = 20;
    int curFrame = 0;
    std::vector<std::string> SleepStartTitles{"20:00", "20:30", "21:00", "21:30", "22:00",
                                              "22:30", "23:00", "23:30", "24:00"};
    std::vector<int> SleepStartHour{20, 20, 21, 21, 22, 22, 23, 23, 24};
    std::vector<std::string> SleepEndTitles{"06:00", "06:30", "07:00", "07:30", "08:00",
                                            "08:30", "09:00", "09:30", "10:00"};
    std::vector<int> SleepEndHour{6, 6, 7, 7, 8, 8, 9, 9, 10};
    std::vector<ReportData> Statistics;
    int minGameTime = 15;
    int maxGameTime = 60;
    Status sta = Status::Gaming;
    float checkStatusTime = 0;
    StatisticsBuilder InitStatisticsEvent;
    std::vector<int> statistics;
    // The gate's sum and lock: kept for the run, so a closed gate stays locked.
    ParentGate gate;

    // Builds the statistics, creates the check tick once, decides the
    // starting status (resuming a stored rest) and announces it.
    void Init();
    void AddOneToStatistics(int keyIndex);
    // Writes the launch counts (when loaded) and the play time of the days.
    void Save();
    // Ends a rest now; nothing inside the sleep period.
    void ReSetGamingStatus();
    bool CheckCanPlay();
    int GetUseGameTime();
    int GetRelexTime();
    int GetDownRelexSecond();
    bool IsSleepTime();
    bool IsRelexTime() const { return sta == Status::Relax; }

    // The check's body, run every fixed step (public for benchmarks and tests).
    void Check();

    // The stored settings, written through (the parent center window).
    ParentCenterStore& store() { return store_; }
    void SetUseTime(int value) { store_.SetUseTime(value); }
    void SetRelaxTime(int minutes) { store_.SetRelaxTime(minutes); }
    void SetSleepStartIndex(int index) { store_.SetStartIndex(index); }
    void SetSleepEndIndex(int index) { store_.SetEndIndex(index); }

    // Minutes played on each of the last seven days, oldest first.
    std::vector<int> PlayMinutesOfWeek();

    // Replaces the clocks (tests); null puts the engine's back.
    void SetClock(std::unique_ptr<ParentClock> clock);
    const ParentClock& clock() const { return *clock_; }

private:
    ParentCenterManager();
    void BuildStatistics();
    void ApplyStatusRules();
    void SetStatus(Status s, bool announce = true);
    void StartRest();
    float ResumedRest();
    int Today() const;
    void CountPlay(float seconds);
    void FlushPlayDays();

    ParentCenterStore store_;
    std::unique_ptr<ParentClock> clock_;
    bool statisticsBuilt_ = false;
    bool warned_ = false;
    PlayDays playDays_;
    bool playDaysLoaded_ = false;
    double unsavedPlay_ = 0;  // seconds counted since the last write
};
