/*
 * Subscribes to the engine log on construction and keeps a copy of each line with its level until
 * destruction or Clear. Tests then count the lines, search them or print them all as a failure
 * message.
 */
#pragma once
// Collects engine log lines while alive; stderr stays quiet meanwhile.
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetStderrEnabled(false);
        // The text arrives as a view, so it is copied into a string that outlives the callback.
        id_ = engine::Log::Subscribe(
            [this](engine::LogLevel level, std::string_view line) { lines_.emplace_back(level, std::string(line)); });
    }
    ~LogCapture() {
        engine::Log::Unsubscribe(id_);
        engine::Log::SetStderrEnabled(true);
    }
    // The subscription holds this object's address, so a copy would share the id and unsubscribe
    // it twice.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    size_t Count() const { return lines_.size(); }
    // Lines at warning level or above.
    size_t Problems() const {
        size_t n = 0;
        // Adds 1 for a true comparison; this needs the levels to be declared in rising severity.
        for (const auto& [level, text] : lines_) n += level >= engine::LogLevel::Warning;
        return n;
    }
    bool Contains(std::string_view fragment) const {
        for (const auto& [level, text] : lines_) {
            if (text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::string All() const {
        std::string out;
        for (const auto& [level, text] : lines_) out += std::string(engine::LogLevelName(level)) + ": " + text + "\n";
        return out;
    }
    void Clear() { lines_.clear(); }

private:
    int id_ = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

}  // namespace testsupport
