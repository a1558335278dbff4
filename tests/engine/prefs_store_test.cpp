/*
 * Writes settings through a PrefsStore on a file in a temporary folder, then checks them through
 * the same store, a store reopened on that path, or a separate SQLite connection. Inner blocks
 * close one store before the next opens, so what the second one finds must have come from disk.
 * The log capture of the fixture is in place before any store is built, so complaints made while
 * opening are counted too.
 */
#include "engine/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::PrefsStore;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads one value through a second connection, as another process would.
std::string ReadRaw(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    // Stays in place when the query fails or finds no row, so a missing value shows up as a
    // readable mismatch.
    std::string out = "<none>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
        // Copied before the statement is finalized, which frees the column's memory. SQLite
        // converts to text here, so a stored integer 3 reads as "3".
        out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

class PrefsStoreTest : public ::testing::Test {
protected:
    testsupport::TempDir dir{"acorn-prefs"};
    // Built from dir, so it must be declared after it.
    fs::path file = dir / "prefs.sqlite3";
    testsupport::LogCapture log;
};

TEST_F(PrefsStoreTest, ValuesRoundTripAndWrongKindsGiveTheDefault) {
    PrefsStore prefs(file);
    ASSERT_TRUE(prefs.IsPersistent());
    prefs.SetInt("i", -42);
    prefs.SetFloat("f", 0.25f);
    prefs.SetString("s", "面包 bread");
    prefs.SetString("empty", "");

    EXPECT_EQ(prefs.GetInt("i"), -42);
    EXPECT_FLOAT_EQ(prefs.GetFloat("f"), 0.25f);
    EXPECT_EQ(prefs.GetString("s"), "面包 bread");
    EXPECT_TRUE(prefs.HasKey("empty"));
    // A stored empty string is a value, not an absence, so the default must not replace it.
    EXPECT_EQ(prefs.GetString("empty", "dflt"), "");

    // The defaults 7, 9.5 and "d" differ from every stored value, so a fallback is easy to tell
    // from a conversion: "i" holds -42, yet read as a float it gives 9.5, not -42.0.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    } cases[] = {
        {"i", -42, 9.5f, "d"},
        {"f", 7, 0.25f, "d"},
        {"s", 7, 9.5f, "面包 bread"},
        {"missing", 7, 9.5f, "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(prefs.GetInt(c.key, 7), c.asInt);
        EXPECT_FLOAT_EQ(prefs.GetFloat(c.key, 9.5f), c.asFloat);
        EXPECT_EQ(prefs.GetString(c.key, "d"), c.asString);
    }

    prefs.SetString("i", "now text");  // a set replaces the kind too
    EXPECT_EQ(prefs.GetInt("i", 7), 7);
    EXPECT_EQ(prefs.GetString("i"), "now text");
    EXPECT_EQ(log.Count(), 0u) << log.All();
}

TEST_F(PrefsStoreTest, WritesAreCommittedWhenTheCallReturnsAndSurviveReopening) {
    {
        PrefsStore prefs(file);
        prefs.SetInt("count", 3);
        prefs.SetFloat("volume", 0.5f);
        prefs.SetString("name", "acorn");
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        // Another connection sees the write while the store is still open.
        EXPECT_EQ(ReadRaw(file, "SELECT value FROM prefs WHERE key = 'count'"), "3");
        // WAL mode is recorded in the database file, so this second connection reports what the
        // store set.
        EXPECT_EQ(ReadRaw(file, "PRAGMA journal_mode"), "wal");
    }
    {
        PrefsStore prefs(file);
        EXPECT_EQ(prefs.GetInt("count"), 3);
        EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.5f);
        EXPECT_EQ(prefs.GetString("name"), "acorn");
        EXPECT_FALSE(prefs.HasKey("gone"));
        // The store is opened once more below to show that the clearing reached the file.
        prefs.DeleteAll();
    }
    PrefsStore prefs(file);
    EXPECT_TRUE(prefs.Dump().empty());
    EXPECT_EQ(log.Count(), 0u) << log.All();
}

TEST_F(PrefsStoreTest, CorruptFileIsMovedAsideAndAnEmptyStoreWorks) {
    const std::string garbage(4096, '\x5a');
    std::ofstream(file, std::ios::binary) << "not a database at all" << garbage;
    // The += works on a temporary copy of the path, so file itself keeps its name. This log has
    // the name that the new store's own log will use, and the store must still work with it lying
    // there.
    std::ofstream(fs::path(file) += "-wal", std::ios::binary) << "stale journal";
    {
        PrefsStore prefs(file);
        EXPECT_EQ(log.Problems(), 1u) << log.All();
        EXPECT_TRUE(log.Contains("corrupt-1")) << log.All();
        EXPECT_TRUE(prefs.IsPersistent());
        // The old bytes are kept whole under the new name, not deleted or repaired.
        EXPECT_EQ(ReadAll(fs::path(file) += ".corrupt-1"), "not a database at all" + garbage);
        prefs.SetInt("fresh", 1);
    }
    log.Clear();
    PrefsStore again(file);
    EXPECT_EQ(again.GetInt("fresh"), 1);
    EXPECT_EQ(log.Count(), 0u) << log.All();
}

TEST_F(PrefsStoreTest, AnotherCorruptFileTakesTheNextFreeName) {
    // Takes the first free name beforehand; the move must go on to .corrupt-2 and leave this older
    // copy as it is.
    std::ofstream(fs::path(file) += ".corrupt-1") << "older";
    std::ofstream(file, std::ios::binary) << std::string(2048, '\x01');
    PrefsStore prefs(file);
    EXPECT_EQ(ReadAll(fs::path(file) += ".corrupt-1"), "older");
    EXPECT_TRUE(fs::exists(fs::path(file) += ".corrupt-2"));
    EXPECT_EQ(log.Problems(), 1u) << log.All();
}

TEST_F(PrefsStoreTest, UnwritableFolderKeepsValuesInMemoryForTheRun) {
    // A path below a regular file can never be created, even as root.
    std::ofstream(dir / "afile") << "x";
    PrefsStore prefs(dir / "afile" / "prefs.sqlite3");
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_EQ(log.Problems(), 1u) << log.All();
    prefs.SetInt("a", 5);
    prefs.SetString("b", "kept");
    EXPECT_EQ(prefs.GetInt("a"), 5);
    EXPECT_EQ(prefs.GetString("b"), "kept");
    // Still one: the failure is reported on opening, and later sets to memory add no further
    // complaint.
    EXPECT_EQ(log.Problems(), 1u) << log.All();
}

// An empty path asks for memory on purpose, so unlike the folder that cannot be written it logs
// nothing.
TEST_F(PrefsStoreTest, EmptyPathIsMemoryOnlyWithoutComplaint) {
    PrefsStore prefs{fs::path()};
    EXPECT_FALSE(prefs.IsPersistent());
    prefs.SetFloat("x", 1.5f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("x"), 1.5f);
    EXPECT_EQ(log.Count(), 0u) << log.All();
}

// The keys hold quotes, SQL text, wildcards, nothing at all, and a zero byte. The explicit length
// 6 keeps the "in" after that zero. Each value contains its key and index, so two keys mixed up
// would show.
TEST_F(PrefsStoreTest, KeysAndValuesAreDataNeverSql) {
    const std::vector<std::string> keys = {
        "it's", "say \"hi\"", "x'); DROP TABLE prefs; --", "%_*", "", "ParentStatistics|a,1|", std::string("nul\0in", 6),
    };
    {
        PrefsStore prefs(file);
        for (size_t i = 0; i < keys.size(); ++i) prefs.SetString(keys[i], keys[i] + "=" + std::to_string(i));
    }
    PrefsStore prefs(file);
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(prefs.GetString(keys[i]), keys[i] + "=" + std::to_string(i)) << i;
    }
    // "it" is what would be left of "it's" if the key were cut at its quote.
    EXPECT_FALSE(prefs.HasKey("it"));
    // Equal sizes show that no two keys fell together and no extra one appeared.
    EXPECT_EQ(prefs.Dump().size(), keys.size());
    EXPECT_EQ(log.Count(), 0u) << log.All();
}

// Set in the order c, b, a, so the expected order cannot come from insertion. 0.1f must print as
// "0.1", not with the extra digits it has when widened to a double.
TEST_F(PrefsStoreTest, DumpListsEveryKeyWithAPrintableValueInKeyOrder) {
    PrefsStore prefs(file);
    prefs.SetString("c", "text");
    prefs.SetFloat("b", 0.1f);
    prefs.SetInt("a", 12);
    const std::vector<std::pair<std::string, std::string>> expected = {{"a", "12"}, {"b", "0.1"}, {"c", "text"}};
    EXPECT_EQ(prefs.Dump(), expected);
}

}  // namespace
