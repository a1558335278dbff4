#pragma once
// Small file helpers for the data files: bounded reads and whole-file
// writes that never leave a half-written file behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace TextFile {

// Data files larger than this are refused (logged by the caller).
inline constexpr std::uintmax_t kMaxBytes = 64u << 20;

bool Exists(const std::filesystem::path& file);
// The bytes of the file; nothing when missing, unreadable or too large.
std::optional<std::string> Read(const std::filesystem::path& file, std::string* error = nullptr);
// Replaces the file through a temporary file in the same folder, creating
// the folder. False (with the reason) when it could not be written.
bool WriteAtomic(const std::filesystem::path& file, const std::string& content, std::string* error = nullptr);
bool Append(const std::filesystem::path& file, const std::string& content, std::string* error = nullptr);

// Lines split at "\n", "\r\n" or "\r", as a line reader sees them.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace TextFile
