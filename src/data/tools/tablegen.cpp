// tablegen: writes the C++ table and record classes and the Java record
// class of a sheet from the first row of its exported table file.
//
//   tablegen TABLE_FILE OUT_DIR [--seq] [--note TEXT]...
//
// --seq adds ResetTable(index) for sheets split into numbered files; each
// --note documents the next field in order.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/generators/XlsxToCs.h"
#include "data/generators/XlsxToJava.h"
#include "data/table/JsonText.h"

namespace {

// Exit code 2 marks a wrong command line; a table that cannot be used or a file that cannot be
// written gives 1.
int Usage() {
    std::cerr << "usage: tablegen TABLE_FILE OUT_DIR [--seq] [--note TEXT]...\n";
    return 2;
}

bool Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // A file that did not open is caught here too, since writing to a failed stream leaves it
    // failed.
    if (!out) {
        std::cerr << "tablegen: cannot write " << file << "\n";
        return false;
    }
    std::cout << file.string() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::filesystem::path tableFile = argv[1];
    const std::filesystem::path outDir = argv[2];
    bool isSeq = false;
    std::vector<std::string> notes;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seq") {
            isSeq = true;
        } else if (arg == "--note" && i + 1 < argc) {
            // ++i consumes the text, so a note may itself begin with --. A --note as the last
            // argument has no text and ends in Usage.
            notes.emplace_back(argv[++i]);
        } else {
            return Usage();
        }
    }

    std::ifstream in(tableFile, std::ios::binary);
    if (!in) {
        std::cerr << "tablegen: cannot read " << tableFile << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto table = JsonText::Parse(text.str(), &error);
    // The order matters: a failed parse, a value that is not an object and an empty table are
    // ruled out before begin() is dereferenced. The first member must be an object because its
    // members supply the columns.
    if (!table || !table->is_object() || table->empty() || !table->begin()->is_object()) {
        std::cerr << "tablegen: " << tableFile << " is not a table with a first row"
                  << (error.empty() ? "" : ": " + error) << "\n";
        return 1;
    }

    // Fields come from the first row alone, so a column found only in later rows gets none.
    const auto props = XlsxGenerator::GetAllProp(*table->begin());
    const std::string fileName = tableFile.filename().string();
    const std::string base = XlsxGenerator::GetClassName(fileName);
    std::error_code ec;
    // This form reports through ec instead of throwing; if the directory is still missing, the
    // first Write fails and prints the error.
    std::filesystem::create_directories(outDir, ec);
    // && stops at the first file that fails, so later ones are not written while earlier ones stay
    // on disk. The notes go to the header and the Java class, and isSeq to the two C++ files.
    const bool ok = Write(outDir / (XlsxToCs::ToTableClassName(base) + ".h"),
                          XlsxToCs::Join(XlsxToCs::Compound(props, fileName, notes, isSeq))) &&
                    Write(outDir / (XlsxToCs::ToTableClassName(base) + ".cpp"),
                          XlsxToCs::Join(XlsxToCs::CompoundSource(props, fileName, isSeq))) &&
                    Write(outDir / (base + ".java"), XlsxToJava::Compound(props, fileName, notes));
    return ok ? 0 : 1;
}
