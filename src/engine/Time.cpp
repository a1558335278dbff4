/*
 * Converts between calendar dates and millisecond counts, parses date and boot-time text, and
 * keeps the frame clock that the Time functions forward to. BeginFrame() advances the clock's
 * times and returns how many fixed steps are due; BeginFixedStep() then adds each one to the fixed
 * time. A wall or boot clock that has been set is a base value plus the unscaled frame time passed
 * since, so it moves only with frames.
 */
#include "engine/Time.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <fstream>

#include "engine/Engine.h"

namespace engine {
namespace {

// Days from 0001-01-01 to y-m-d in the proleptic Gregorian calendar.
std::int64_t DaysFromYear1(int y, int m, int d) {
    // Shift so that the year starts in March; leap days then fall at the end.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down: year -1
    // falls in era -1 with yoe 399, and yoe stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March, with March as month 0: April gives (153 + 2) / 5 = 31 and May (306 + 2)
    // / 5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom0000_03_01 = era * 146097 + static_cast<std::int64_t>(doe);
    // 0001-01-01 is 306 days after 0000-03-01.
    return daysFrom0000_03_01 - 306;
}

// The inverse of DaysFromYear1(), using the same March-based years; the two must change together.
void CivilFromDays(std::int64_t daysFromYear1, int& y, int& m, int& d) {
    std::int64_t z = daysFromYear1 + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. Day 1460 is the 29 February that ends the
    // fourth year: 1460 - 1 = 1459 gives year 3, where a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year that began the calendar year before,
    // hence the extra one.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr std::int64_t kMsPerDay = 86'400'000;

Clock& TheClock() { return Engine::Get().clock(); }

}  // namespace

std::int64_t LocalDateTime::MillisecondsSinceYear1() const {
    return DaysFromYear1(year, month, day) * kMsPerDay +
           ((hour * 60 + minute) * 60 + second) * std::int64_t{1000} + millisecond;
}

LocalDateTime LocalDateTime::FromMillisecondsSinceYear1(std::int64_t ms) {
    LocalDateTime t;
    std::int64_t days = ms / kMsPerDay;
    std::int64_t rest = ms % kMsPerDay;
    // The remainder has the sign of `ms`. For -1 it is -1 and becomes 86'399'999 with the day one
    // lower: 23:59:59.999 of the day before.
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    CivilFromDays(days, t.year, t.month, t.day);
    t.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    t.second = static_cast<int>(rest % 60);
    rest /= 60;
    t.minute = static_cast<int>(rest % 60);
    t.hour = static_cast<int>(rest / 60);
    return t;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // Exactly "YYYY-MM-DD HH:MM:SS": scanf alone would take "2024-01-0112:00:00",
    // signs and single digits too.
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A '0' in the shape stands for any digit; every other character must match exactly.
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    LocalDateTime t;
    t.year = number(0, 4);
    t.month = number(5, 2);
    t.day = number(8, 2);
    t.hour = number(11, 2);
    t.minute = number(14, 2);
    t.second = number(17, 2);
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.hour < 0 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    // Reject days past the month's end by a round trip.
    auto back = FromMillisecondsSinceYear1(t.MillisecondsSinceYear1());
    // 2023-02-30 comes back as 2 March, so it is refused, while 2024-02-29 comes back unchanged.
    if (back.day != t.day || back.month != t.month) return std::nullopt;
    return t;
}

std::string LocalDateTime::ToString() const {
    char buf[32];
    // Milliseconds are left out. For years 1 to 9999 this is the shape Parse() takes.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

Clock::Clock(bool virtualTime, double (*now)()) : virtual_(virtualTime), now_(now) {
    startReal_ = NowSeconds();
    gridAt_ = frameAt_ = startReal_;
    // A virtual run reads the system's date and time once, at its start, and
    // then lets it advance with game time: no wall-clock time leaks in later.
    if (virtual_) SetWallClock(SystemLocalNow());
}

double Clock::NowSeconds() const {
    if (now_) return now_();
    using namespace std::chrono;
    // The steady clock does not jump when the system's date is changed, so frame deltas do not
    // either.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int Clock::BeginFrame() {
    ++frame_;
    if (frame_ == 1) {
        delta_ = 0;  // the first frame has no elapsed time
        // Starts the grid afresh, so time spent between construction and the first frame does not
        // show up in the second frame's delta.
        gridAt_ = frameAt_ = NowSeconds();
    } else if (virtual_) {
        delta_ = held_ ? 0.0 : framePeriod();
    } else {
        delta_ = RealDelta(NowSeconds());
    }
    realTime_ += delta_;
    scaledTime_ += delta_ * scale_;
    // What is left under one step carries over: with a step of 0.02 s, a scaled delta of 0.05 s
    // gives two steps and leaves 0.01 s for the next frame.
    accumulator_ += delta_ * scale_;
    int steps = 0;
    // A small epsilon keeps 0.02-multiples from losing a step to rounding.
    while (accumulator_ + 1e-9 >= kFixedStep) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    return steps;
}

// The time since the last frame, measured between grid points when there is a target rate. With a
// period of 0.02 s and the last frame at 1.00, waking at 1.0203 counts as 1.02 and gives 0.02. An
// early wake at 1.03 then gives 0.01, and the next at 1.0401 counts as 1.04 and gives the other
// 0.01.
double Clock::RealDelta(double now) {
    double at = now;
    if (targetFps_ > 0) {
        // Sleeps end a little after the grid point they aimed at; a frame
        // this close before one is on it.
        constexpr double kOnPoint = 1e-4;
        const double period = framePeriod();
        const double periods = std::floor((now - gridAt_ + kOnPoint) / period);
        // Moves by whole periods, so a late frame skips the points it missed and the later ones
        // keep their spacing.
        if (periods >= 1) gridAt_ += periods * period;
        // A frame woken before its grid point (by a press) stands where it
        // started; the next one on the grid takes up the rest of the period.
        if (gridAt_ > frameAt_) at = gridAt_;
    } else {
        gridAt_ = now;
    }
    // Time past the limit is dropped, not made up later, because frameAt_ still moves all the way
    // to `at`.
    const double delta = std::min(at - frameAt_, kMaxFrameDelta);
    frameAt_ = at;
    return delta;
}

void Clock::BeginFixedStep() {
    inFixed_ = true;
    fixedTime_ += kFixedStep;
}

void Clock::EndFixedStep() { inFixed_ = false; }

double Clock::SecondsUntilFrame(int periods) const {
    if (virtual_ || targetFps_ <= 0) return 0;
    // Measured from the grid, not from the last frame, so a frame woken early does not shift the
    // ones after it. A point already past gives 0.
    const double wait = gridAt_ + periods * framePeriod() - NowSeconds();
    return wait > 0 ? wait : 0;
}

// In virtual time this stands still within a frame; otherwise it is read live, and the limit on
// frame deltas does not hold it back.
double Clock::realtimeSinceStartup() const { return virtual_ ? realTime_ : NowSeconds() - startReal_; }

LocalDateTime Clock::LocalNow() const {
    if (wallBaseMs_) {
        // A base of 12:00:00.000 set at real time 5.0 reads 12:00:01.500 at 6.5.
        auto ms = *wallBaseMs_ + static_cast<std::int64_t>(std::llround((realTime_ - wallBaseAt_) * 1000.0));
        return LocalDateTime::FromMillisecondsSinceYear1(ms);
    }
    return SystemLocalNow();
}

std::int64_t Clock::RealtimeMilliseconds() const {
    return static_cast<std::int64_t>(std::llround(realtimeSinceStartup() * 1000.0));
}

LocalDateTime Clock::SystemLocalNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t tt = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&tt, &tm);
    LocalDateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    // Taken from the same reading as the seconds, so the two cannot belong to different moments.
    t.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return t;
}

void Clock::SetWallClock(const LocalDateTime& now) {
    wallBaseMs_ = now.MillisecondsSinceYear1();
    wallBaseAt_ = realTime_;
}

std::optional<BootTime> BootTime::Parse(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == 0 || space == std::string_view::npos || text.find(' ', space + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string seconds(text.substr(space + 1));
    char* end = nullptr;
    const double v = std::strtod(seconds.c_str(), &end);
    // The number must fill the rest of the text: "abc 12.5" passes, "abc 12.5s" does not. `!(v >=
    // 0)` also catches NaN, and the last test catches infinity and overflow.
    if (seconds.empty() || end != seconds.c_str() + seconds.size() || !(v >= 0) || !std::isfinite(v)) return std::nullopt;
    return BootTime{std::string(text.substr(0, space)), v};
}

std::optional<BootTime> Clock::SystemBoot() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    if (!(in >> id) || id.empty()) return std::nullopt;
    timespec ts{};
    // This clock also counts time spent suspended. It restarts with each boot, so seconds can be
    // compared only under the same id.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return std::nullopt;
    return BootTime{id, static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9};
}

std::optional<BootTime> Clock::BootNow() const {
    if (bootBase_) return BootTime{bootBase_->id, bootBase_->seconds + (realTime_ - bootBaseAt_)};
    // A virtual run with no boot clock set reports none, since the system's would bring real time
    // into it.
    if (virtual_) return std::nullopt;
    return SystemBoot();
}

void Clock::SetBootClock(const BootTime& boot) {
    bootBase_ = boot;
    bootBaseAt_ = realTime_;
}

float Time::deltaTime() { return TheClock().deltaTime(); }
float Time::unscaledDeltaTime() { return TheClock().unscaledDeltaTime(); }
double Time::time() { return TheClock().time(); }
double Time::unscaledTime() { return TheClock().unscaledTime(); }
double Time::realtimeSinceStartup() { return TheClock().realtimeSinceStartup(); }
std::int64_t Time::realtimeMilliseconds() { return TheClock().RealtimeMilliseconds(); }
std::uint64_t Time::frameCount() { return TheClock().frameCount(); }
float Time::timeScale() { return TheClock().timeScale(); }
void Time::SetTimeScale(float s) { TheClock().SetTimeScale(s); }
int Time::targetFrameRate() { return TheClock().targetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { TheClock().SetTargetFrameRate(fps); }
LocalDateTime Time::LocalNow() { return TheClock().LocalNow(); }
std::optional<BootTime> Time::BootNow() { return TheClock().BootNow(); }

}  // namespace engine
