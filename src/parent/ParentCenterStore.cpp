/*
 * Keeps the parent center's settings, the start of a pending rest and two texts in the preferences
 * store. The four integer settings go through an optional copy: the first read fills it by way of
 * ReadInt, a setter changes the copy and the store together, and Forget drops it. The rest start
 * and the texts have no copy, so each read of them goes to the store. Without a running engine,
 * reads give the defaults and writes reach the copies alone.
 */
#include "parent/ParentCenterStore.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdlib>

#include "data/diagnostics/UtilsApplication.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace {

engine::PrefsStore* Prefs() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->prefs() : nullptr;
}

// The stored int of `key` within [lo, hi]: `fallback` when missing or not a
// number, the nearest bound when outside (when `clamp`, else `fallback`).
int ReadInt(const std::string& key, int fallback, int lo, int hi, bool clamp) {
    engine::PrefsStore* prefs = Prefs();
    if (!prefs || !prefs->HasKey(key)) return fallback;
    // INT_MIN is handed over as the default, so getting it back is taken to mean that the key
    // holds no number. A stored INT_MIN would be treated the same way.
    const int v = prefs->GetInt(key, INT_MIN);
    if (v == INT_MIN) {
        engine::Log::Warning("parent center: " + key + " is not a number; using " + std::to_string(fallback));
        return fallback;
    }
    if (v >= lo && v <= hi) return v;
    // With clamp, a stored play limit of 70 in the range 0 to 45 is used as 45; without it, a
    // sleep index of 12 in the range 0 to 8 is used as the fallback 0. The stored value itself is
    // not corrected here.
    const int used = clamp ? std::clamp(v, lo, hi) : fallback;
    engine::Log::Warning("parent center: " + key + " = " + std::to_string(v) + " is out of range; using " +
                         std::to_string(used));
    return used;
}

void WriteInt(const std::string& key, int v) {
    if (engine::PrefsStore* prefs = Prefs()) prefs->SetInt(key, v);
}

std::string ReadText(const std::string& key, const char* fallback = "") {
    engine::PrefsStore* prefs = Prefs();
    return prefs ? prefs->GetString(key, fallback) : std::string(fallback);
}

void WriteText(const std::string& key, const std::string& v) {
    if (engine::PrefsStore* prefs = Prefs()) prefs->SetString(key, v);
}

// A whole decimal number and nothing else.
std::optional<long long> ParseWhole(const std::string& text) {
    if (text.empty() || text.size() > 19) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // errno catches a 19-digit number too large for long long, and the end pointer catches
    // trailing characters: "12a" stops at the a and is refused.
    if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string ParentCenterStore::Key(const char* stem) {
    // The view compares the characters, not the pointers. The launch counts have no product name
    // in their key.
    if (std::string_view(stem) == STATISTICS) return stem;
    std::string key = UtilsApplication::productName;
    key.append(stem);
    return key;
}

int ParentCenterStore::UseTime() {
    if (!useTime_) useTime_ = ReadInt(Key(USE_TIME), kMaxUseTime, 0, kMaxUseTime, true);
    return *useTime_;
}

void ParentCenterStore::SetUseTime(int value) {
    useTime_ = std::clamp(value, 0, kMaxUseTime);
    WriteInt(Key(USE_TIME), *useTime_);
}

int ParentCenterStore::RelaxTime() {
    if (!relaxTime_) relaxTime_ = ReadInt(Key(RELAX_TIME), kMaxRelaxTime, 0, kMaxRelaxTime, true);
    return *relaxTime_;
}

void ParentCenterStore::SetRelaxTime(int minutes) {
    relaxTime_ = std::clamp(minutes, 0, kMaxRelaxTime);
    WriteInt(Key(RELAX_TIME), *relaxTime_);
}

int ParentCenterStore::StartIndex() {
    if (!startIndex_) startIndex_ = ReadInt(Key(START_TIME), 0, 0, kSleepOptions - 1, false);
    return *startIndex_;
}

void ParentCenterStore::SetStartIndex(int index) {
    // An index outside 0 to 8 is ignored, leaving both the copy and the store as they were,
    // whereas the setters for minutes clamp.
    if (index < 0 || index >= kSleepOptions) return;
    startIndex_ = index;
    WriteInt(Key(START_TIME), index);
}

int ParentCenterStore::EndIndex() {
    if (!endIndex_) endIndex_ = ReadInt(Key(END_TIME), 0, 0, kSleepOptions - 1, false);
    return *endIndex_;
}

void ParentCenterStore::SetEndIndex(int index) {
    if (index < 0 || index >= kSleepOptions) return;
    endIndex_ = index;
    WriteInt(Key(END_TIME), index);
}

ParentCenterStore::RestStart ParentCenterStore::ReadRestStart() {
    RestStart start;
    const std::string key = Key(PRE_RELAX_TIME);
    const std::string text = ReadText(key, "0");
    std::optional<long long> wall = ParseWhole(text);
    if (!wall || *wall < 0) {
        engine::Log::Warning("parent center: " + key + " = '" + text + "' is not a moment; no rest is resumed");
        return start;
    }
    start.wallSeconds = *wall;
    start.bootId = ReadText(Key(PRE_RELAX_BOOT));
    const std::string boot = ReadText(Key(PRE_RELAX_BOOT_TIME));
    char* end = nullptr;
    const double seconds = boot.empty() ? 0 : std::strtod(boot.c_str(), &end);
    // The boot id and boot seconds count only as a pair: if the seconds are missing, malformed,
    // negative or NaN, the id is cleared and the wall clock's moment remains. The empty test comes
    // first because end is still null then.
    if (boot.empty() || end != boot.c_str() + boot.size() || !(seconds >= 0)) start.bootId.clear();
    else start.bootSeconds = seconds;
    return start;
}

void ParentCenterStore::WriteRestStart(const RestStart& start) {
    WriteText(Key(PRE_RELAX_TIME), std::to_string(start.wallSeconds));
    WriteText(Key(PRE_RELAX_BOOT), start.bootId);
    WriteText(Key(PRE_RELAX_BOOT_TIME), start.bootId.empty() ? std::string() : std::to_string(start.bootSeconds));
}

// A default RestStart writes "0" and two empty texts, which ReadRestStart turns back into "no rest
// pending" without a warning.
void ParentCenterStore::ClearRestStart() { WriteRestStart({}); }

std::string ParentCenterStore::StatisticsText() { return ReadText(STATISTICS); }
void ParentCenterStore::WriteStatistics(const std::string& text) { WriteText(STATISTICS, text); }
std::string ParentCenterStore::PlayDaysText() { return ReadText(Key(PLAY_DAYS)); }
void ParentCenterStore::WritePlayDays(const std::string& text) { WriteText(Key(PLAY_DAYS), text); }

void ParentCenterStore::Forget() {
    useTime_.reset();
    relaxTime_.reset();
    startIndex_.reset();
    endIndex_.reset();
}
