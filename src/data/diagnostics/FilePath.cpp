/*
 * Answers from a static map before asking the file system, and stores misses as well as hits.
 */
#include "data/diagnostics/FilePath.h"

#include <filesystem>
#include <system_error>

std::unordered_map<std::string, bool>& FilePath::filePaths() {
    static std::unordered_map<std::string, bool> paths;
    return paths;
}

bool FilePath::Exists(const std::string& path) {
    if (path.empty()) return false;
    auto& paths = filePaths();
    if (auto it = paths.find(path); it != paths.end()) return it->second;
    std::error_code ec;
    // With the error_code overload a failed query does not throw; it yields false, which is
    // remembered too.
    const bool exists = std::filesystem::exists(path, ec);
    paths.emplace(path, exists);
    return exists;
}
