#pragma once
// Preferences store: int, float and text values by key in one SQLite table.
// Every write is committed before the call returns, so it survives the
// process being killed; `Sync` (the engine calls it at the start of each
// frame) puts the writes of the frames before on the disk, so they survive
// a power loss too, without a frame waiting for the disk.
// A corrupt or unreadable database file, or one that is a link, is moved
// aside and replaced by an empty one. When the file cannot be written (a
// read-only folder, a full disk) the store runs on its saved values and keeps
// this run's changes in memory. Other processes may use the same file: a
// lock they hold for a moment is waited for. Either way the store always
// answers. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    // An empty path keeps everything in memory.
    explicit PrefsStore(std::filesystem::path dbFile);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Setting a key replaces its value and its kind.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // A missing key, or a key holding another kind, gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // False when the values last only for this run (memory-only by request,
    // or because the file could not be written).
    bool IsPersistent() const;
    const std::filesystem::path& File() const { return file_; }

    // Every key with its value as text, ordered by key.
    std::vector<std::pair<std::string, std::string>> Dump() const;

    // Puts the writes made since the last call on the disk (cheap when there
    // were none).
    void Sync();

private:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    enum class OpenResult { Ok, Corrupt, Unwritable, Busy };
    struct Opened {
        OpenResult result;
        std::string reason;
    };
    struct Statements {
        sqlite3_stmt* set = nullptr;
        sqlite3_stmt* get = nullptr;
        sqlite3_stmt* has = nullptr;
        sqlite3_stmt* remove = nullptr;
        sqlite3_stmt* removeAll = nullptr;
        sqlite3_stmt* dump = nullptr;
    };

    // Opening and recovering (PrefsStoreOpen.cpp).
    void OpenFile();
    Opened TryOpen();
    Opened TryOpenWaiting();
    void MoveLinkedSidecarsAside();
    void StartAfresh(const std::string& problem);
    void RunOnReadOnlyCopy(const std::string& reason);
    std::string Prepare();
    void Close();
    void OpenMemory(sqlite3* copyFrom);
    void FallBackToMemory(const std::string& reason);
    sqlite3_stmt* Find(std::string_view key, Kind kind) const;
    template <class Same>
    bool Holds(std::string_view key, Kind kind, const Same& same) const;
    template <class Bind>
    int Step(sqlite3_stmt* Statements::*which, const Bind& bind, std::string& error);
    template <class Bind>
    void Write(sqlite3_stmt* Statements::*which, const Bind& bind);

    std::filesystem::path file_;      // as given
    std::filesystem::path openPath_;  // the same in its folder's real place
    sqlite3* db_ = nullptr;
    Statements statements_;
    bool persistent_ = false;
    bool unsynced_ = false;
};

}  // namespace engine
