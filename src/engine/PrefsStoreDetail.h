#pragma once
// What the two halves of PrefsStore (values, opening) share. Private to it.
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace engine::prefs_detail {

inline constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";  // no declared type: each value keeps its own storage class

// How long one statement waits for another process's lock, and how often a
// statement that still found it locked is tried again, before the file is
// given up for the run. Other instances hold the lock for a write or two.
inline constexpr int kBusyTimeoutMs = 1000;
inline constexpr int kBusyRetries = 3;

inline bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

inline std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

inline std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path p = file;
    p += suffix;
    return p;
}

}  // namespace engine::prefs_detail
