/*
 * Reads the local wall clock and formats it, or a number of seconds, as text. SystemTime and
 * GetDateTimeString both take their time from Now, so they follow the same clock. The duration
 * formatters need no clock: they raise negative input to 0, split the seconds by division and
 * remainder, and print the parts through Format.
 */
#include "util/UtilsTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace {

engine::LocalDateTime Now() {
    if (engine::Engine::Current()) return engine::Time::LocalNow();
    return engine::Clock(false).LocalNow();
}

// printf-style text; durations never exceed a few dozen characters.
template <class... A>
std::string Format(const char* fmt, A... args) {
    char buf[64];
    // snprintf returns the length the text needs, which equals the length written only while it
    // fits in the 63 usable characters of buf. A negative result, its error sign, gives an empty
    // text.
    int n = std::snprintf(buf, sizeof buf, fmt, args...);
    return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

}  // namespace

std::int64_t UtilsTime::SystemTime() { return Now().MillisecondsSinceYear1(); }

std::string UtilsTime::GetDateTimeString() {
    auto t = Now();
    return std::to_string(t.year) + "_" + std::to_string(t.month) + "_" + std::to_string(t.day) + "_" +
           std::to_string(t.hour) + "_" + std::to_string(t.minute) + "_" + std::to_string(t.second) + "_" +
           std::to_string(t.millisecond);
}

std::string UtilsTime::SecondToTimeFomat1(int second) {
    second = std::max(second, 0);
    // The literal 0 pads minutes below ten: 599 gives "09:59" and 600 gives "10:00".
    return Format(second < 600 ? "0%d:%02d" : "%d:%02d", second / 60, second % 60);
}

std::string UtilsTime::SecondToTimeFomat2(int second) {
    second = std::max(second, 0);
    // 35999 is 9:59:59, the last value with a one-digit hour; 36000 gives "10:00:00".
    return Format(second <= 35999 ? "0%d:%02d:%02d" : "%d:%02d:%02d", second / 3600, second % 3600 / 60, second % 60);
}

std::string UtilsTime::SecondToTimeFomat3(int second, const std::string& dayFormat) {
    second = std::max(second, 0);
    // 90061 is one day and 3661 seconds, shown as 01:01:01. dayFormat is joined on and not passed
    // to Format, so a percent sign in it stays plain text and its length does not count against
    // the buffer.
    return std::to_string(second / 86400) + dayFormat +
           Format("%02d:%02d:%02d", second % 86400 / 3600, second % 3600 / 60, second % 60);
}
