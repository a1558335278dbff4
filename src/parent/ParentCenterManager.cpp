/*
 * Runs a three-state machine over play, rest and sleep, driven by a fixed-step tick that Init
 * creates. Check lets the sleep period decide first, then adds the elapsed time and applies the
 * limits; checkStatusTime holds the seconds of the current play or rest. Launch counts and play
 * days are kept in memory and written by Save, the play days also after about a minute of counted
 * play. InitStatisticsEvent and OnStatusChange need to be set before Init, which uses both.
 */
#include "parent/ParentCenterManager.h"

#include <algorithm>
#include <string_view>

#include "core/CgUpdateCompenent.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunInstances.h"
#include "engine/Time.h"

namespace {

constexpr std::size_t kMaxCountsWithoutCatalogue = 64;

// The counts of "3|0|5|": split at "|", the piece after the last bar
// dropped, every other piece a count (0 where it is not one).
std::vector<int> ParseCounts(const std::string& text, int& bad) {
    // "3|x|5|" gives 3, 0, 5 with bad at 1. A bad piece keeps its place, since the position is the
    // index AddOneToStatistics uses.
    std::vector<int> out;
    bad = 0;
    std::size_t from = 0;
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
        std::string_view piece(text.data() + from, bar - from);
        from = bar + 1;
        long long v = 0;
        // At most nine digits, so the largest value, 999999999, fits an int.
        bool ok = !piece.empty() && piece.size() <= 9;
        for (char c : piece) ok = ok && c >= '0' && c <= '9';
        if (ok)
            for (char c : piece) v = v * 10 + (c - '0');
        else
            ++bad;
        out.push_back(ok ? static_cast<int>(v) : 0);
    }
    return out;
}

// The closing bar is needed: ParseCounts drops what follows the last one, so "3|5" would lose the
// 5.
std::string CountsText(const std::vector<int>& counts) {
    std::string text;
    for (int c : counts) text += std::to_string(c) + "|";
    return text;
}

// On the desktop an app is closed more often than sent to the background:
// the counts are saved then too, or the launches of the run would be lost.
class ParentCenterSaveOnQuit : public engine::Component {
public:
    ParentCenterSaveOnQuit() { WantHooks(0); }

protected:
    void OnApplicationQuit() override { ParentCenterManager::inst().Save(); }
};

}  // namespace

ParentCenterManager& ParentCenterManager::inst() {
    return engine::RunInstance<ParentCenterManager>(
        [] { return std::unique_ptr<ParentCenterManager>(new ParentCenterManager()); });
}

ParentCenterManager::ParentCenterManager() : clock_(ParentClock::Engine()) {}

void ParentCenterManager::SetClock(std::unique_ptr<ParentClock> clock) {
    clock_ = clock ? std::move(clock) : ParentClock::Engine();
}

// Can run again: a living tick is kept, while the status is decided anew. Sleep wins over a stored
// rest, and Gaming is left when neither applies.
void ParentCenterManager::Init() {
    BuildStatistics();
    if (!update) {
        CgUpdateCompenent* tick = CgUpdateCompenent::CreateGlobal("ParentCenterManager");
        tick->AddFixedUpdate(Callback<>([this] { Check(); }), "check");
        tick->gameObject().AddComponent<ParentCenterSaveOnQuit>();
        update = tick;
    }
    checkStatusTime = 0;
    warned_ = false;
    if (IsSleepTime()) {
        sta = Status::Sleep;
    } else if (float elapsed = ResumedRest(); elapsed >= 0) {
        sta = Status::Relax;
        checkStatusTime = elapsed;
    } else {
        sta = Status::Gaming;
    }
    OnStatusChange(sta);
}

// Gives the seconds already rested, or -1 when no rest is to be resumed. With a 10-minute rest
// begun 250 seconds ago the result is 250; from 600 on it is -1.
float ParentCenterManager::ResumedRest() {
    const ParentCenterStore::RestStart start = store_.ReadRestStart();
    const double rest = GetRelexTime() * 60.0;
    if (start.wallSeconds == 0 || rest <= 0) return -1;
    double elapsed = 0;
    const std::optional<BootReading> boot = clock_->Boot();
    if (boot && !start.bootId.empty() && boot->bootId == start.bootId) {
        // Same boot: the boot clock counts, whatever the wall clock did.
        elapsed = boot->seconds - start.bootSeconds;
    } else {
        // After a reboot the boot clock has started over, so only the wall clock can bridge the
        // gap. It also serves when a boot reading is lacking.
        elapsed = static_cast<double>(clock_->WallSeconds() - start.wallSeconds);
    }
    if (elapsed < 0) {
        engine::Log::Warning("parent center: the stored rest starts in the future; it runs from its start");
        elapsed = 0;
    }
    return elapsed < rest ? static_cast<float>(elapsed) : -1;
}

// With checkFrame at 20 the first 19 calls only count and the 20th does the work, adding the time
// of 20 steps at once. Inside the sleep period it returns before any time is added.
void ParentCenterManager::Check() {
    if (++curFrame < checkFrame) return;
    curFrame = 0;
    if (IsSleepTime()) {
        if (sta != Status::Sleep) SetStatus(Status::Sleep);
        return;
    }
    const float step = static_cast<float>(engine::Clock::kFixedStep * checkFrame);
    checkStatusTime += step;
    if (sta == Status::Gaming) CountPlay(step);
    ApplyStatusRules();
}

void ParentCenterManager::ApplyStatusRules() {
    switch (sta) {
        // Reached only outside the sleep period, as Check returns earlier inside it, so the sleep
        // is over.
        case Status::Sleep:
            SetStatus(Status::Gaming);
            break;
        case Status::Relax:
            if (checkStatusTime >= GetRelexTime() * 60.0f) SetStatus(Status::Gaming);
            break;
        case Status::Gaming: {
            const float limit = GetUseGameTime() * 60.0f;
            const bool restFollows = GetRelexTime() > 0;
            // With 15 minutes the limit is 900 seconds and the warning comes from 840 on, once,
            // because of warned_. Without a rest the count starts over silently and the status
            // stays Gaming.
            if (checkStatusTime >= limit) {
                checkStatusTime = 0;
                warned_ = false;
                if (!restFollows) break;
                SetStatus(Status::Relax);
                StartRest();
            } else if (!warned_ && restFollows && checkStatusTime >= limit - 60.0f) {
                warned_ = true;
                OnRestWarning();
            }
            break;
        }
    }
}

// The counters are cleared before the announcement, so a listener that asks for the rest left sees
// the full rest.
void ParentCenterManager::SetStatus(Status s, bool announce) {
    sta = s;
    checkStatusTime = 0;
    warned_ = false;
    if (announce) OnStatusChange(sta);
}

void ParentCenterManager::StartRest() {
    ParentCenterStore::RestStart start;
    start.wallSeconds = clock_->WallSeconds();
    if (std::optional<BootReading> boot = clock_->Boot()) {
        start.bootId = boot->bootId;
        start.bootSeconds = boot->seconds;
    }
    store_.WriteRestStart(start);
}

void ParentCenterManager::ReSetGamingStatus() {
    if (IsSleepTime()) return;
    // Otherwise a restart could resume the rest just ended.
    store_.ClearRestStart();
    SetStatus(Status::Gaming);
}

bool ParentCenterManager::CheckCanPlay() { return !IsSleepTime() && sta != Status::Relax; }

// The store holds the minutes above the minimum: 0 means 15, 30 means 45.
int ParentCenterManager::GetUseGameTime() { return store_.UseTime() + minGameTime; }

int ParentCenterManager::GetRelexTime() { return store_.RelaxTime(); }

int ParentCenterManager::GetDownRelexSecond() {
    if (sta != Status::Relax) return 0;
    return GetRelexTime() * 60 - static_cast<int>(checkStatusTime);
}

// Odd indexes are half hours in both lists, so the hour comes from the table and the half from the
// parity. With start index 1 (20:30), 20:29 is awake and 20:30 asleep; with end index 1 (06:30),
// 06:15 is still asleep and 07:00 awake. A start of 24 matches no hour, leaving only the time from
// midnight to the end.
bool ParentCenterManager::IsSleepTime() {
    const engine::LocalDateTime now = clock_->LocalNow();
    const int h = now.hour, m = now.minute;
    const int i = store_.StartIndex(), j = store_.EndIndex();
    const int startHour = i >= 0 && i < static_cast<int>(SleepStartHour.size()) ? SleepStartHour[i] : 0;
    const int endHour = j >= 0 && j < static_cast<int>(SleepEndHour.size()) ? SleepEndHour[j] : 0;
    if (h == startHour) return i % 2 == 0 || m >= 30;
    if (h > startHour) return true;
    if (h == endHour) return j % 2 == 1 && m <= 30;
    return h < endHour;
}

void ParentCenterManager::BuildStatistics() {
    if (statisticsBuilt_) return;
    statisticsBuilt_ = true;
    int bad = 0;
    statistics = ParseCounts(store_.StatisticsText(), bad);
    if (bad > 0)
        engine::Log::Warning("parent center: " + std::to_string(bad) +
                             " launch counts are not numbers and count as 0");
    // The builder takes the counts by reference and can change them; Save later writes them as it
    // left them, plus the launches since.
    if (InitStatisticsEvent) {
        Statistics = InitStatisticsEvent(statistics);
    } else {
        if (statistics.size() > kMaxCountsWithoutCatalogue) {
            engine::Log::Warning("parent center: " + std::to_string(statistics.size()) +
                                 " launch counts stored; the first " +
                                 std::to_string(kMaxCountsWithoutCatalogue) + " are kept");
            statistics.resize(kMaxCountsWithoutCatalogue);
        }
        Statistics.clear();
    }
}

void ParentCenterManager::AddOneToStatistics(int keyIndex) {
    BuildStatistics();
    if (keyIndex >= 0 && keyIndex < static_cast<int>(Statistics.size()))
        Statistics[static_cast<std::size_t>(keyIndex)].val += 1;
    else
        engine::Log::Error("index out of range: " + std::to_string(keyIndex) + " of " +
                           std::to_string(Statistics.size()));
    if (keyIndex >= 0 && keyIndex < static_cast<int>(statistics.size())) ++statistics[static_cast<std::size_t>(keyIndex)];
}

void ParentCenterManager::Save() {
    // Counts not yet loaded are not written: an empty list would replace the stored ones.
    if (statisticsBuilt_) store_.WriteStatistics(CountsText(statistics));
    FlushPlayDays();
}

int ParentCenterManager::Today() const {
    engine::LocalDateTime day = clock_->LocalNow();
    day.hour = day.minute = day.second = day.millisecond = 0;
    return static_cast<int>(day.MillisecondsSinceYear1() / 86'400'000);
}

void ParentCenterManager::CountPlay(float seconds) {
    if (!IsGameOpen || !IsGameOpen()) return;
    const int today = Today();
    // Loaded before the first Add, since a flush writes the whole list and would otherwise replace
    // the stored days.
    if (!playDaysLoaded_) {
        playDaysLoaded_ = true;
        if (!playDays_.Load(store_.PlayDaysText(), today))
            engine::Log::Warning("parent center: unreadable days of play time were dropped");
    }
    playDays_.Add(today, seconds);
    // A durable write costs a sync: once a minute of play is enough.
    unsavedPlay_ += seconds;
    if (unsavedPlay_ >= 60) FlushPlayDays();
}

void ParentCenterManager::FlushPlayDays() {
    if (!playDaysLoaded_) return;
    store_.WritePlayDays(playDays_.Text());
    unsavedPlay_ = 0;
}

std::vector<int> ParentCenterManager::PlayMinutesOfWeek() {
    const int today = Today();
    if (!playDaysLoaded_) {
        playDaysLoaded_ = true;
        if (!playDays_.Load(store_.PlayDaysText(), today))
            engine::Log::Warning("parent center: unreadable days of play time were dropped");
    }
    return playDays_.Minutes(today);
}
