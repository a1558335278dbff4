#pragma once
// Preferences store: int, float and text values by key in one SQLite table.
// Every write is committed and synced before the call returns. A corrupt or
// unreadable database file is moved aside and replaced by an empty one; when
// nothing can be written the values live in memory for the run. Either way
// the store always answers. Main thread only.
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

private:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    enum class OpenResult { Ok, Corrupt, Unwritable };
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

    void OpenFile();
    Opened TryOpen();
    std::string Prepare();
    void Close();
    void OpenMemory(sqlite3* copyFrom);
    void FallBackToMemory(const std::string& reason);
    sqlite3_stmt* Find(std::string_view key, Kind kind) const;
    template <class Bind>
    void Write(sqlite3_stmt* Statements::*which, const Bind& bind);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    Statements statements_;
    bool persistent_ = false;
};

}  // namespace engine
