#pragma once
// Small file helpers for the generator: every writer creates missing folders
// and leaves a file untouched when its bytes are already right, so a rerun
// does not disturb timestamps of unchanged assets.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

std::string ReadTextFile(const std::filesystem::path& file);
std::vector<unsigned char> ReadBinaryFile(const std::filesystem::path& file);

// Returns true when the file was (re)written.
bool WriteFileIfChanged(const std::filesystem::path& file, std::string_view bytes);
bool WriteFileIfChanged(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);

}  // namespace assetgen
