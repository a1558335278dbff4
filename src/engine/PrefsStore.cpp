#include "engine/PrefsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value)";  // no declared type: each value keeps its own storage class

// sqlite binds a null pointer as SQL NULL; an empty view must stay text.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

// Resets a statement when a read leaves scope, so it is ready for reuse.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

std::string FloatText(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path p = file;
    p += suffix;
    return p;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path dbFile) : file_(std::move(dbFile)) {
    if (file_.empty()) {
        OpenMemory(nullptr);
    } else {
        OpenFile();
    }
}

PrefsStore::~PrefsStore() { Close(); }

bool PrefsStore::IsPersistent() const { return persistent_; }

void PrefsStore::OpenFile() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        OpenMemory(nullptr);
        Log::Error("prefs: cannot create folder " + file_.parent_path().string() + " (" + ec.message() +
                   "); preferences last only for this run");
        return;
    }

    Opened first = TryOpen();
    if (first.result == OpenResult::Ok) {
        persistent_ = true;
        return;
    }
    if (first.result == OpenResult::Unwritable) {
        FallBackToMemory("cannot write " + file_.string() + " (" + first.reason + ")");
        return;
    }

    // Corrupt or unreadable: keep the old file for inspection and start empty.
    Close();
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file_, ".corrupt-" + std::to_string(n));
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
    }
    fs::rename(file_, aside, ec);
    if (ec) {
        OpenMemory(nullptr);
        Log::Error("prefs: " + file_.string() + " is unreadable (" + first.reason +
                   ") and could not be moved aside (" + ec.message() +
                   "); preferences last only for this run");
        return;
    }
    // A journal left beside the old file belongs to it, never to the new one.
    for (const char* sidecar : {"-wal", "-shm", "-journal"}) {
        fs::path from = WithSuffix(file_, sidecar);
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, WithSuffix(aside, sidecar), ec);
        if (ec) fs::remove(from, ec);
    }

    Opened second = TryOpen();
    if (second.result == OpenResult::Ok) {
        persistent_ = true;
        Log::Error("prefs: " + file_.string() + " was unreadable (" + first.reason + "); moved it to " +
                   aside.string() + " and started with empty preferences");
        return;
    }
    Close();
    OpenMemory(nullptr);
    Log::Error("prefs: " + file_.string() + " was unreadable (" + first.reason + "); moved it to " +
               aside.string() + " but could not create a new one (" + second.reason +
               "); preferences last only for this run");
}

PrefsStore::Opened PrefsStore::TryOpen() {
    std::error_code ec;
    const bool existed = std::filesystem::exists(file_, ec);
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return {existed ? OpenResult::Corrupt : OpenResult::Unwritable, why};
    }
    if (sqlite3_db_readonly(db_, "main") == 1) return {OpenResult::Unwritable, "the file is read-only"};

    sqlite3_busy_timeout(db_, 250);
    // WAL with synchronous=FULL syncs the log on every commit: a write that
    // returned survives a crash or power loss (NORMAL would not). A new file
    // is set up unsynced (ten syncs, up to a tenth of a second of a child's
    // first start on a busy disk) and synced once when it is ready below: a
    // crash before that loses an empty store, which is made anew.
    const char* setup = existed ? "PRAGMA journal_mode=WAL;"
                                  "PRAGMA synchronous=FULL;"
                                : "PRAGMA synchronous=OFF;"
                                  "PRAGMA journal_mode=WAL;";
    rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(check);
            if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
                std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : "ok";
                rc = SQLITE_OK;
                if (verdict != "ok") {
                    sqlite3_finalize(check);
                    return {OpenResult::Corrupt, "integrity check: " + verdict};
                }
            }
        }
        sqlite3_finalize(check);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !existed)
        rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL; PRAGMA wal_checkpoint(FULL);", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = sqlite3_errmsg(db_);
        switch (rc & 0xff) {
            case SQLITE_READONLY:
            case SQLITE_CANTOPEN:
            case SQLITE_PERM:
            case SQLITE_FULL:
            case SQLITE_IOERR:
            case SQLITE_BUSY:
            case SQLITE_LOCKED: return {OpenResult::Unwritable, why};
            default: return {OpenResult::Corrupt, why};
        }
    }
    std::string prepareError = Prepare();
    if (!prepareError.empty()) return {OpenResult::Corrupt, prepareError};
    return {OpenResult::Ok, {}};
}

std::string PrefsStore::Prepare() {
    struct Sql {
        sqlite3_stmt* Statements::*slot;
        const char* text;
    };
    const Sql sql[] = {
        {&Statements::set,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
         " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&Statements::get, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&Statements::has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&Statements::remove, "DELETE FROM prefs WHERE key = ?1"},
        {&Statements::removeAll, "DELETE FROM prefs"},
        {&Statements::dump, "SELECT key, kind, value FROM prefs ORDER BY key"},
    };
    for (const Sql& s : sql) {
        if (sqlite3_prepare_v3(db_, s.text, -1, SQLITE_PREPARE_PERSISTENT, &(statements_.*s.slot), nullptr) !=
            SQLITE_OK) {
            return sqlite3_errmsg(db_);
        }
    }
    return {};
}

void PrefsStore::Close() {
    for (sqlite3_stmt* s : {statements_.set, statements_.get, statements_.has, statements_.remove,
                            statements_.removeAll, statements_.dump}) {
        sqlite3_finalize(s);
    }
    statements_ = {};
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PrefsStore::OpenMemory(sqlite3* copyFrom) {
    sqlite3* memory = nullptr;
    sqlite3_open(":memory:", &memory);
    if (copyFrom) {
        if (sqlite3_backup* backup = sqlite3_backup_init(memory, "main", copyFrom, "main")) {
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
    }
    Close();
    db_ = memory;
    persistent_ = false;
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && Prepare().empty()) return;
    // What was copied is unusable: start from nothing rather than not at all.
    if (copyFrom) {
        Close();
        OpenMemory(nullptr);
    }
}

void PrefsStore::FallBackToMemory(const std::string& reason) {
    OpenMemory(db_);
    Log::Error("prefs: " + reason + "; preferences last only for this run");
}

template <class Bind>
void PrefsStore::Write(sqlite3_stmt* Statements::*which, const Bind& bind) {
    // A write that fails on the file moves the store into memory (keeping
    // what it held) and is done again there: the store always answers.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_stmt* s = statements_.*which;
        if (!s) return;
        bind(s);
        int rc = sqlite3_step(s);
        std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc == SQLITE_DONE) return;
        if (!persistent_) {
            Log::Error("prefs: write failed (" + error + ")");
            return;
        }
        FallBackToMemory("writing " + file_.string() + " failed (" + error + ")");
    }
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Write(&Statements::set, [&](sqlite3_stmt* s) {
        BindText(s, 1, key);
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(s, 3, value);
    });
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Write(&Statements::set, [&](sqlite3_stmt* s) {
        BindText(s, 1, key);
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::Float));
        sqlite3_bind_double(s, 3, value);
    });
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Write(&Statements::set, [&](sqlite3_stmt* s) {
        BindText(s, 1, key);
        sqlite3_bind_int(s, 2, static_cast<int>(Kind::String));
        BindText(s, 3, value);
    });
}

void PrefsStore::DeleteKey(std::string_view key) {
    Write(&Statements::remove, [&](sqlite3_stmt* s) { BindText(s, 1, key); });
}

void PrefsStore::DeleteAll() {
    Write(&Statements::removeAll, [](sqlite3_stmt*) {});
}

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
    return s ? ColumnText(s, 1) : std::string(defaultValue);
}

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
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::string value;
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
