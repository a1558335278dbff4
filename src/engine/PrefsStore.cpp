// PrefsStore: reading and writing values (opening is in PrefsStoreOpen.cpp).
#include "engine/PrefsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <system_error>

#include "engine/Log.h"
#include "engine/PrefsStoreDetail.h"

namespace engine {
namespace {

using prefs_detail::ColumnText;
using prefs_detail::IsBusy;
using prefs_detail::kBusyRetries;

// sqlite binds a null pointer as SQL NULL; an empty view must stay text.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_STATIC makes sqlite keep the pointer without copying, so the text must outlive the
    // binding. Callers here clear the bindings before their arguments go away.
    sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

// Resets a statement when a read leaves scope, so it is ready for reuse.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// Narrowing to float first gives the shortest text that reads back as the same float: 0.1f, held
// as the double 0.10000000149, prints as 0.1.
std::string FloatText(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path dbFile) : file_(std::move(dbFile)) {
    if (file_.empty()) {
        OpenMemory(nullptr);
    } else {
        OpenFile();
    }
}

PrefsStore::~PrefsStore() {
    // Must come before Close(), since it needs the open database to reach the log.
    Sync();
    Close();
}

bool PrefsStore::IsPersistent() const { return persistent_; }

// Replaces both the database and its prepared statements, so a statement pointer taken before this
// call is dead afterwards.
void PrefsStore::FallBackToMemory(const std::string& reason) {
    Sync();
    // OpenMemory copies out of the old database before it closes it, so passing db_ itself works.
    OpenMemory(db_);
    Log::Error("prefs: " + reason + "; preferences last only for this run");
}

// Runs one writing statement once and leaves it ready for reuse. It is named by member pointer
// rather than by handle, so the same call reaches the new statement after a fall back to memory.
// SQLITE_DONE is the only success.
template <class Bind>
int PrefsStore::Step(sqlite3_stmt* Statements::*which, const Bind& bind, std::string& error) {
    sqlite3_stmt* s = statements_.*which;
    if (!s) return SQLITE_MISUSE;
    bind(s);
    int rc = sqlite3_step(s);
    // Read before the reset, as later sqlite calls may replace the message.
    error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc;
}

template <class Bind>
void PrefsStore::Write(sqlite3_stmt* Statements::*which, const Bind& bind) {
    // With no prepared statement the write is dropped without a message.
    if (!(statements_.*which)) return;
    std::string error;
    int rc = Step(which, bind, error);
    // Another instance writing: its lock lasts a moment, and each step has
    // already waited for it; only a lock that outlasts every try is given up.
    for (int retry = 0; persistent_ && IsBusy(rc) && retry < kBusyRetries; ++retry) rc = Step(which, bind, error);
    if (rc == SQLITE_DONE) {
        // A memory store has nothing to put on the disk, so it never asks for a sync.
        unsynced_ = persistent_;
        return;
    }
    // Already in memory, so there is nowhere further to fall back to.
    if (!persistent_) {
        Log::Error("prefs: write failed (" + error + ")");
        return;
    }
    // A write that fails on the file moves the store into memory (keeping
    // what it held) and is done again there: the store always answers.
    FallBackToMemory("writing " + file_.string() + " failed (" + error + ")");
    // The same `which` and `bind` now act on the memory database's statement.
    if (Step(which, bind, error) != SQLITE_DONE) Log::Error("prefs: write failed (" + error + ")");
}

// Tells whether `key` is stored with this kind and a value that `same` accepts. The guard resets
// the read statement on return, so the read is finished before the caller starts a write.
template <class Same>
bool PrefsStore::Holds(std::string_view key, Kind kind, const Same& same) const {
    ResetOnExit reset{statements_.get};
    sqlite3_stmt* s = Find(key, kind);
    return s && same(s);
}

void PrefsStore::Sync() {
    if (!unsynced_ || !db_) return;
    // Cleared before the attempt, so a failing disk gives one warning per batch of writes rather
    // than one per call.
    unsynced_ = false;
    // The commits are in the write-ahead log already; this puts the log on the disk.
    sqlite3_file* log = nullptr;
    // In log mode this hands back the write-ahead log's file handle; one without methods is not
    // open, and there is nothing to sync.
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
        !log->pMethods)
        return;
    // Syncs the log file directly, without a checkpoint into the main database.
    const int rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    if (rc != SQLITE_OK) Log::Warning("prefs: could not sync " + file_.string() + " (" + sqlite3_errstr(rc) + ")");
}

// A value that is already stored is not written again.
void PrefsStore::SetInt(std::string_view key, int value) {
    if (Holds(key, Kind::Int, [&](sqlite3_stmt* s) {
            // Column 1 is the value. The type is checked because sqlite would convert text "5" to
            // 5, and the 64-bit read keeps 4294967301 from being cut down to 5.
            return sqlite3_column_type(s, 1) == SQLITE_INTEGER && sqlite3_column_int64(s, 1) == value;
        }))
        return;
    Write(&Statements::set, [&](sqlite3_stmt* s) {
        BindText(s, 1, key);
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(s, 3, value);
    });
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    if (Holds(key, Kind::Float, [&](sqlite3_stmt* s) {
            // Widening a float to double is exact, so an unchanged value compares equal. NaN never
            // does, and sqlite stores it as NULL, so it is written every time.
            return sqlite3_column_type(s, 1) == SQLITE_FLOAT && sqlite3_column_double(s, 1) == double{value};
        }))
        return;
    Write(&Statements::set, [&](sqlite3_stmt* s) {
        BindText(s, 1, key);
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::Float));
        sqlite3_bind_double(s, 3, value);
    });
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (Holds(key, Kind::String, [&](sqlite3_stmt* s) {
            const void* text = sqlite3_column_text(s, 1);
            // Asked for after the text, so it is the length in UTF-8 bytes; comparing by length
            // also covers text with zero bytes inside.
            const auto size = static_cast<size_t>(sqlite3_column_bytes(s, 1));
            return sqlite3_column_type(s, 1) == SQLITE_TEXT && size == value.size() &&
                   (size == 0 || std::memcmp(text, value.data(), size) == 0);
        }))
        return;
    Write(&Statements::set, [&](sqlite3_stmt* s) {
        BindText(s, 1, key);
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::String));
        BindText(s, 3, value);
    });
}

void PrefsStore::DeleteKey(std::string_view key) {
    // Removing a missing key also ends in SQLITE_DONE, so it counts as a success.
    Write(&Statements::remove, [&](sqlite3_stmt* s) { BindText(s, 1, key); });
}

void PrefsStore::DeleteAll() {
    Write(&Statements::removeAll, [](sqlite3_stmt*) {});
}

// Returns the shared `get` statement standing on the key's row, or nullptr for a missing key,
// another kind or a failed read. The columns can be read only until the statement is reset, so
// callers set up their ResetOnExit first.
sqlite3_stmt* PrefsStore::Find(std::string_view key, Kind kind) const {
    sqlite3_stmt* s = statements_.get;
    if (!s) return nullptr;
    BindText(s, 1, key);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW && sqlite3_column_int(s, 0) == static_cast<int>(kind)) return s;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Log::Error("prefs: read failed (" + std::string(sqlite3_errmsg(db_)) + ")");
    return nullptr;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    ResetOnExit reset{statements_.get};
    sqlite3_stmt* s = Find(key, Kind::Int);
    return s ? sqlite3_column_int(s, 1) : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    ResetOnExit reset{statements_.get};
    sqlite3_stmt* s = Find(key, Kind::Float);
    return s ? static_cast<float>(sqlite3_column_double(s, 1)) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    ResetOnExit reset{statements_.get};
    sqlite3_stmt* s = Find(key, Kind::String);
    // The text is copied into the result before the guard resets the statement.
    return s ? ColumnText(s, 1) : std::string(defaultValue);
}

// Ignores the kind: a key holding text gives true here while GetInt returns its default.
bool PrefsStore::HasKey(std::string_view key) const {
    sqlite3_stmt* s = statements_.has;
    if (!s) return false;
    ResetOnExit reset{s};
    BindText(s, 1, key);
    return sqlite3_step(s) == SQLITE_ROW;
}

std::vector<std::pair<std::string, std::string>> PrefsStore::Dump() const {
    std::vector<std::pair<std::string, std::string>> out;
    sqlite3_stmt* s = statements_.dump;
    if (!s) return out;
    ResetOnExit reset{s};
    // Anything but a row ends the loop, including an error, and the rows read up to then are
    // returned.
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::string value;
        // A kind outside the enum matches no case, so its key is listed with empty text.
        switch (static_cast<Kind>(sqlite3_column_int(s, 1))) {
            case Kind::Int: value = std::to_string(sqlite3_column_int(s, 2)); break;
            case Kind::Float: value = FloatText(sqlite3_column_double(s, 2)); break;
            case Kind::String: value = ColumnText(s, 2); break;
        }
        out.emplace_back(ColumnText(s, 0), std::move(value));
    }
    return out;
}

}  // namespace engine
