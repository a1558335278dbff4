#pragma once
// The one log capture of the tests: collects the engine's log lines at or
// above a level while alive, and keeps stderr quiet meanwhile.
//
//   testsupport::LogCapture log;                                // every line
//   testsupport::LogCapture problems(engine::LogLevel::Warning);  // warnings and worse
//   EXPECT_EQ(log.Count("not found"), 1);
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

class LogCapture {
public:
    explicit LogCapture(engine::LogLevel minLevel = engine::LogLevel::Info) {
        engine::Log::SetStderrEnabled(false);
        id_ = engine::Log::Subscribe([this, minLevel](engine::LogLevel level, std::string_view line) {
            if (level < minLevel) return;
            lines.emplace_back(line);
            levels_.push_back(level);
        });
    }
    ~LogCapture() {
        engine::Log::Unsubscribe(id_);
        engine::Log::SetStderrEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The captured texts, oldest first; a test may clear them.
    std::vector<std::string> lines;

    size_t Count() const { return lines.size(); }
    int Count(engine::LogLevel level) const {
        int n = 0;
        for (size_t i = 0; i < lines.size(); ++i) n += Level(i) == level;
        return n;
    }
    // Lines that contain `part`.
    int Count(std::string_view part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [part](const std::string& l) {
            return l.find(part) != std::string::npos;
        }));
    }
    int CountExact(std::string_view text) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    // Lines at warning level or above.
    size_t Problems() const {
        size_t n = 0;
        for (size_t i = 0; i < lines.size(); ++i) n += Level(i) >= engine::LogLevel::Warning;
        return n;
    }
    int Errors() const { return Count(engine::LogLevel::Error); }
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    bool Has(std::string_view part) const { return Contains(part); }
    std::string All() const {
        std::string out;
        for (size_t i = 0; i < lines.size(); ++i)
            out += std::string(engine::LogLevelName(Level(i))) + ": " + lines[i] + "\n";
        return out;
    }
    void Clear() {
        lines.clear();
        levels_.clear();
    }

private:
    // The level of lines[i]. Lines are only ever cleared as a whole, so the
    // last lines.size() levels are theirs even after `lines.clear()`.
    engine::LogLevel Level(size_t i) const { return levels_[levels_.size() - lines.size() + i]; }

    int id_ = 0;
    std::vector<engine::LogLevel> levels_;
};

}  // namespace testsupport
