/*
 * Holds play time per day in milliseconds and converts it at the edges. Load and Add both finish
 * by trimming the map to the current week, while Text and Minutes round down on the way out.
 */
#include "parent/PlayDays.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

bool ParseCount(std::string_view text, long long& out) {
    // Twelve digits keep the value below 10^12, so neither v nor the later secs * 1000 can
    // overflow a long long.
    if (text.empty() || text.size() > 12) return false;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

bool PlayDays::Load(const std::string& text, int today) {
    ms_.clear();
    bool clean = true;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        if (bar == std::string_view::npos) {
            clean = false;  // a piece without its bar
            break;
        }
        std::string_view piece = rest.substr(0, bar);
        rest.remove_prefix(bar + 1);
        const std::size_t comma = piece.find(',');
        long long day = 0, secs = 0;
        if (comma == std::string_view::npos || !ParseCount(piece.substr(0, comma), day) ||
            !ParseCount(piece.substr(comma + 1), secs)) {
            clean = false;
            continue;
        }
        // A day that occurs twice keeps its last value; the seconds are not summed.
        ms_[static_cast<int>(day)] = secs * 1000;
    }
    DropOutside(today);
    return clean;
}

void PlayDays::Add(int today, double seconds) {
    // The negated test also turns away NaN, which a plain seconds <= 0 would let through.
    if (!(seconds > 0)) return;
    ms_[today] += std::llround(seconds * 1000);
    DropOutside(today);
}

std::string PlayDays::Text() const {
    std::string text;
    // The part below a second is lost here: 1999 ms is written as 1.
    for (auto& [day, ms] : ms_) text += std::to_string(day) + "," + std::to_string(ms / 1000) + "|";
    return text;
}

std::vector<int> PlayDays::Minutes(int today) const {
    std::vector<int> out;
    // For today = 100 this walks days 94 to 100; a day without an entry gives 0, so the list has
    // kDays values.
    for (int d = today - kDays + 1; d <= today; ++d) out.push_back(static_cast<int>(SecondsOn(d) / 60));
    return out;
}

double PlayDays::SecondsOn(int day) const {
    auto it = ms_.find(day);
    return it == ms_.end() ? 0 : static_cast<double>(it->second) / 1000;
}

void PlayDays::DropOutside(int today) {
    std::erase_if(ms_, [today](const auto& kv) { return kv.first <= today - kDays || kv.first > today; });
}
