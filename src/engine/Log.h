#pragma once
// Engine log: levelled lines to stderr and to subscribers (the debug log
// mirror subscribes). One process-wide sink, main thread only. Messages
// often carry outside text (paths, file contents): control characters and
// bytes that are not UTF-8 are written escaped, so no line can drive the
// terminal it is shown on.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Subscriber = std::function<void(LogLevel, std::string_view message)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // The message as it is written: line breaks and tabs kept, other control
    // characters (C0, DEL, C1) as \xNN or \u00NN, bytes that are not UTF-8
    // as \xNN.
    static std::string Printable(std::string_view message);

    // Returns an id for Unsubscribe. A subscriber added or removed while a line
    // is being delivered takes effect from the next line.
    static int Subscribe(Subscriber subscriber);
    static void Unsubscribe(int id);

    // Lines below this level are not written to stderr (subscribers get all).
    static void SetStderrLevel(LogLevel level);
    // Tests silence stderr entirely.
    static void SetStderrEnabled(bool enabled);
};

}  // namespace engine
