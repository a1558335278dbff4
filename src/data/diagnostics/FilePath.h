#pragma once
// A file-exists test asked of the file system once per path and remembered
// for the rest of the run (a file created later still reads as missing).
#include <string>
#include <unordered_map>

class FilePath {
public:
    static bool Exists(const std::string& path);

private:
    static std::unordered_map<std::string, bool>& filePaths();
};
