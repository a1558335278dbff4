#include "engine/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Sink {
    std::vector<std::pair<int, Log::Subscriber>> subscribers;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "info";
}

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }
void Log::Exception(std::string_view m) { Write(LogLevel::Exception, m); }

void Log::Write(LogLevel level, std::string_view message) {
    Sink& sink = TheSink();
    if (sink.stderrEnabled && level >= sink.stderrLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    // Snapshot: a subscriber may subscribe or unsubscribe from inside the call.
    auto snapshot = sink.subscribers;
    for (auto& [id, fn] : snapshot) {
        if (fn) fn(level, message);
    }
}

int Log::Subscribe(Subscriber subscriber) {
    Sink& sink = TheSink();
    int id = sink.nextId++;
    sink.subscribers.emplace_back(id, std::move(subscriber));
    return id;
}

void Log::Unsubscribe(int id) {
    auto& subs = TheSink().subscribers;
    std::erase_if(subs, [id](const auto& s) { return s.first == id; });
}

void Log::SetStderrLevel(LogLevel level) { TheSink().stderrLevel = level; }
void Log::SetStderrEnabled(bool enabled) { TheSink().stderrEnabled = enabled; }

}  // namespace engine
