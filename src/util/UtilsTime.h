#pragma once
// Wall clock and duration texts.
#include <cstdint>
#include <string>

class UtilsTime {
public:
    // Local wall-clock milliseconds since the start of year 1: the unit of all
    // play-time and rest accounting. Follows the engine's clock (which tests
    // and --clock can set); the system clock when no engine runs.
    static std::int64_t SystemTime();
    // "year_month_day_hour_minute_second_millisecond", plain decimal numbers.
    static std::string GetDateTimeString();
    // "MM:SS" (minutes not capped). Negative durations show as 0.
    static std::string SecondToTimeFomat1(int second);
    // "HH:MM:SS" (hours not capped).
    static std::string SecondToTimeFomat2(int second);
    // Days, then `dayFormat`, then "HH:MM:SS" within the day ("1日01:01:01").
    static std::string SecondToTimeFomat3(int second, const std::string& dayFormat);
};
