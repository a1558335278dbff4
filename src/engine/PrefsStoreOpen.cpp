// PrefsStore: opening the file, and what to do when it cannot be used as it
// is (damaged, a link, read-only, locked by another process for a moment).
#include <sqlite3.h>

#include <cctype>
#include <system_error>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/PrefsStoreDetail.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_detail::ColumnText;
using prefs_detail::IsBusy;
using prefs_detail::kBusyRetries;
using prefs_detail::kBusyTimeoutMs;
using prefs_detail::kSchema;
using prefs_detail::WithSuffix;

constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool IsLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

std::string LinkTarget(const fs::path& p) {
    std::error_code ec;
    fs::path target = fs::read_symlink(p, ec);
    return ec ? std::string("an unknown place") : target.string();
}

// The first free "<file>.corrupt-N".
fs::path FreeAsideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
        if (!Exists(aside)) return aside;
    }
}

// A file: URI naming `path`, for the open modes only a URI can ask for.
std::string FileUri(const fs::path& path, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

// Opens `path` for reading only, and reads from it: a file that opens is not
// yet one that can be read. nullptr when no way reads it.
sqlite3* OpenForReading(const fs::path& path, bool& immutable) {
    struct Way {
        std::string name;
        int flags;
        bool immutable;
    };
    const Way ways[] = {
        {path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, false},
        // A log-mode file whose lock table cannot be made beside it (the
        // folder takes no new file) is readable only as one nobody changes.
        {FileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_URI, true},
    };
    for (const Way& way : ways) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(way.name.c_str(), &db, way.flags, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
                immutable = way.immutable;
                return db;
            }
        }
        sqlite3_close_v2(db);
    }
    return nullptr;
}

}  // namespace

void PrefsStore::OpenFile() {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        OpenMemory(nullptr);
        Log::Error("prefs: cannot create folder " + file_.parent_path().string() + " (" + ec.message() +
                   "); preferences last only for this run");
        return;
    }
    // Links on the way to the folder are the user's own choice (a moved home
    // folder); only the store's own names in it must not be links.
    openPath_ = file_;
    fs::path folder = fs::canonical(file_.has_parent_path() ? file_.parent_path() : fs::path("."), ec);
    if (!ec) openPath_ = folder / file_.filename();

    MoveLinkedSidecarsAside();
    if (IsLink(openPath_)) {
        StartAfresh("is a link to " + LinkTarget(openPath_) + ", not a store of its own");
        return;
    }
    Opened first = TryOpenWaiting();
    switch (first.result) {
        case OpenResult::Ok: persistent_ = true; return;
        case OpenResult::Corrupt: StartAfresh("was unreadable (" + first.reason + ")"); return;
        case OpenResult::Unwritable:
        case OpenResult::Busy: RunOnReadOnlyCopy(first.reason); return;
    }
}

void PrefsStore::MoveLinkedSidecarsAside() {
    // A journal reached through a link would write the store's pages at the
    // link's target.
    for (const char* sidecar : kSidecars) {
        const fs::path link = WithSuffix(openPath_, sidecar);
        if (!IsLink(link)) continue;
        const std::string target = LinkTarget(link);
        const fs::path aside = FreeAsideName(link);
        std::error_code ec;
        fs::rename(link, aside, ec);
        std::string done = "moved it to " + aside.string();
        if (ec) {
            fs::remove(link, ec);  // removes the link, never its target
            done = ec ? "could not remove it (" + ec.message() + ")" : "removed it";
        }
        Log::Error("prefs: " + link.string() + " is a link to " + target + ", not the store's own; " + done);
    }
}

void PrefsStore::StartAfresh(const std::string& problem) {
    // Keep the old file (or link) for inspection and start empty.
    Close();
    const fs::path aside = FreeAsideName(openPath_);
    std::error_code ec;
    fs::rename(openPath_, aside, ec);
    if (ec) {
        OpenMemory(nullptr);
        Log::Error("prefs: " + file_.string() + " " + problem + " and could not be moved aside (" + ec.message() +
                   "); preferences last only for this run");
        return;
    }
    // A journal left beside the old file belongs to it, never to the new one.
    for (const char* sidecar : kSidecars) {
        const fs::path from = WithSuffix(openPath_, sidecar);
        if (!Exists(from)) continue;
        fs::rename(from, WithSuffix(aside, sidecar), ec);
        if (ec) fs::remove(from, ec);
    }

    Opened second = TryOpenWaiting();
    if (second.result == OpenResult::Ok) {
        persistent_ = true;
        Log::Error("prefs: " + file_.string() + " " + problem + "; moved it to " + aside.string() +
                   " and started with empty preferences");
        return;
    }
    Close();
    OpenMemory(nullptr);
    Log::Error("prefs: " + file_.string() + " " + problem + "; moved it to " + aside.string() +
               " but could not create a new one (" + second.reason + "); preferences last only for this run");
}

void PrefsStore::RunOnReadOnlyCopy(const std::string& reason) {
    Close();
    const std::string cannot = "prefs: cannot write " + file_.string() + " (" + reason + ")";
    if (!Exists(openPath_)) {
        OpenMemory(nullptr);
        Log::Error(cannot + "; preferences last only for this run");
        return;
    }
    bool immutable = false;
    sqlite3* saved = OpenForReading(openPath_, immutable);
    if (!saved) {
        OpenMemory(nullptr);
        Log::Error(cannot + " nor read it; preferences last only for this run");
        return;
    }
    OpenMemory(saved);
    sqlite3_close_v2(saved);
    std::error_code ec;
    const auto logSize = fs::file_size(WithSuffix(openPath_, "-wal"), ec);
    const std::string lost = immutable && !ec && logSize > 0
                                 ? " (without the last changes of a run that ended before it could close it)"
                                 : "";
    Log::Warning(cannot + "; running on its saved values" + lost + ", this run's changes last only for this run");
}

PrefsStore::Opened PrefsStore::TryOpenWaiting() {
    for (int attempt = 0;; ++attempt) {
        Opened opened = TryOpen();
        if (opened.result != OpenResult::Busy || attempt == kBusyRetries) return opened;
        Close();
    }
}

PrefsStore::Opened PrefsStore::TryOpen() {
    const bool existed = Exists(openPath_);
    int rc = sqlite3_open_v2(openPath_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        const int extended = db_ ? sqlite3_extended_errcode(db_) : rc;
        std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        if (extended == SQLITE_CANTOPEN_SYMLINK) return {OpenResult::Corrupt, "it is a link"};
        if (IsBusy(rc)) return {OpenResult::Busy, why};
        return {existed ? OpenResult::Corrupt : OpenResult::Unwritable, why};
    }
    if (sqlite3_db_readonly(db_, "main") == 1) return {OpenResult::Unwritable, "the file is read-only"};

    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // WAL with synchronous=NORMAL: a commit is in the log when the call
    // returns (it survives the process being killed) without waiting for the
    // disk; Sync() puts the log on the disk between frames.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;";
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
    if (rc != SQLITE_OK) {
        std::string why = sqlite3_errmsg(db_);
        if (IsBusy(rc)) return {OpenResult::Busy, why};
        switch (rc & 0xff) {
            case SQLITE_READONLY:
            case SQLITE_CANTOPEN:
            case SQLITE_PERM:
            case SQLITE_FULL:
            case SQLITE_IOERR: return {OpenResult::Unwritable, why};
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
    unsynced_ = false;
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && Prepare().empty()) return;
    // What was copied is unusable: start from nothing rather than not at all.
    if (copyFrom) {
        Close();
        OpenMemory(nullptr);
    }
}

}  // namespace engine
