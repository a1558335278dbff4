#pragma once
// Seconds of play on each of the last seven days, kept as the map text
// "day,seconds|" (day: days since 0001-01-01 of the local clock). Days older
// than a week, or after today (a clock set back), are dropped.
#include <map>
#include <string>
#include <vector>

class PlayDays {
public:
    static constexpr int kDays = 7;

    // Reads `text` as of `today`; pieces that are not "day,seconds" with
    // whole non-negative numbers are dropped. False when anything was.
    bool Load(const std::string& text, int today);
    void Add(int today, double seconds);
    std::string Text() const;
    // Whole minutes of the seven days ending today, oldest first.
    std::vector<int> Minutes(int today) const;
    double SecondsOn(int day) const;

private:
    void DropOutside(int today);
    std::map<int, long long> ms_;  // whole milliseconds: sums of 0.4 s steps stay exact
};
