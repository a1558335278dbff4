// The command-line tool, run on the shipped fruit sheet, writes exactly the
// checked-in fruit table classes (and a Java record of the same fields).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, so the comparisons below are byte for byte. A file
// that cannot be opened reads as empty text.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs tablegen with `args` (none holds a single quote); its exit code.
int Tablegen(const std::vector<std::string>& args) {
    // The quotes keep the shell from splitting an argument at spaces or semicolons, both of which
    // occur in the notes below.
    std::string command = "'" + std::string(ACORN_TABLEGEN) + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >/dev/null 2>&1";
    // std::system returns a wait status, not the exit code itself. The -1 for an abnormal end
    // cannot be mistaken for the codes 1 and 2 that the tests expect.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const fs::path kSource = ACORN_SOURCE_DIR;

TEST(TablegenTool, FruitSheetGivesTheCheckedInClasses) {
    testsupport::TempDir out("acorn-tablegen");
    // The order matters, since each note is passed without a field name: the second one, "Mandarin
    // name", has to end up above desc_cn in the Java record.
    const std::vector<std::string> notes = {"fruit id; equals the row key",
                                            "Mandarin name",
                                            "sound id of the Mandarin name",
                                            "English name",
                                            "sound id of the English name",
                                            "Cantonese name",
                                            "sound id of the Cantonese name",
                                            "texture id of the small picture; the large one is pic + 100000",
                                            "model id",
                                            "description"};
    std::vector<std::string> args = {(kSource / "resources/table/fruit.txt").string(), out.path().string()};
    for (const std::string& note : notes) {
        args.push_back("--note");
        args.push_back(note);
    }
    // Stops the test here on failure, because the comparisons below need the files this run
    // writes.
    ASSERT_EQ(Tablegen(args), 0);
    EXPECT_EQ(Read(out.path() / "TableFruit.h"), Read(kSource / "src/data/tables/TableFruit.h"));
    EXPECT_EQ(Read(out.path() / "TableFruit.cpp"), Read(kSource / "src/data/tables/TableFruit.cpp"));
    const std::string java = Read(out.path() / "Fruit.java");
    EXPECT_NE(java.find("public class Fruit implements VelkBaseData {"), std::string::npos);
    EXPECT_NE(java.find("    // Mandarin name\n    public String desc_cn;"), std::string::npos);
}

TEST(TablegenTool, RefusesWhatIsNotATableAndBadArguments) {
    testsupport::TempDir dir("acorn-tablegen");
    // Three kinds of bad input: list.txt is well-formed JSON but an array, broken.txt stops after
    // its first key, and missing.txt is never created. Each must give exit code 1.
    std::ofstream(dir.path() / "list.txt") << "[1,2]";
    std::ofstream(dir.path() / "broken.txt") << "{\"1\":";
    for (const char* name : {"list.txt", "broken.txt", "missing.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Tablegen({(dir.path() / name).string(), (dir.path() / "out").string()}), 1);
    }
    // Checked after all three refusals, so an output folder left by any of them fails the test.
    EXPECT_FALSE(fs::exists(dir.path() / "out"));
    EXPECT_EQ(Tablegen({"only-one-argument"}), 2);
    // The content of list.txt alone would give 1, as above, so a 2 shows that the unknown option
    // decides the result.
    EXPECT_EQ(Tablegen({(dir.path() / "list.txt").string(), "out", "--unknown"}), 2);
}

}  // namespace
