#pragma once
// Paths, file names and lenient parsing. Paths may use "/" or "\".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class UtilsString {
public:
    // From the last "." to the end (".txt"); empty without a ".".
    static std::string GetSuffix(std::string_view sourceFile);
    // `path` without its trailing suffix.
    static std::string RemoveSuffix(std::string_view path);
    // `sourceFile` with its trailing suffix replaced by `target_suffix`.
    static std::string SuffixToOther(std::string_view sourceFile, std::string_view target_suffix);
    // The last path element, with or without its extension.
    static std::string GetFileName(std::string_view sourceFile);
    static std::string GetFileNameNoSuffix(std::string_view sourceFile);
    // The folder part: everything before the last separator; empty without one.
    static std::string GetPath(std::string_view sourceFile);

    // Folder listings, sorted by name; empty for a missing or unreadable folder.
    // Paths are `path` joined with the names by "/".
    static std::vector<std::string> GetDirectoryFiles(const std::string& path);
    // Files of the folder and of all folders below it, depth first.
    static std::vector<std::string> GetDirectoryChildrenFiles(const std::string& path);
    // Appends every folder below `path` to `list`, depth first.
    static void GetDirectoryChildDirectory(const std::string& path, std::vector<std::string>& list);
    // Suffixes are compared without letter case; an empty suffix matches no file.
    static std::vector<std::string> GetFilesWithSuffix(const std::vector<std::string>& fs, std::string_view suffix);
    static std::vector<std::string> GetFilesWithNotSuffix(const std::vector<std::string>& fs, std::string_view suffix);
    static std::vector<std::string> GetDirectoryFilesWithSuffix(const std::string& path, std::string_view suffix);
    static std::vector<std::string> GetDirectoryFilesWithNotSuffix(const std::string& path, std::string_view suffix);

    // The whole text as a number (surrounding blanks allowed); 0 otherwise.
    static int ToInt(std::string_view str);
    static std::int64_t ToLong(std::string_view str);
    static float ToFloat(std::string_view str);
    // True only for "true" in any letter case.
    static bool ToBoolean(std::string_view str);

    // Text (UTF-8) to bytes in `encoding` and back; UTF-8 when `encoding` is
    // empty. An unknown encoding or unconvertible input is logged and gives
    // an empty result.
    static std::vector<std::uint8_t> ToBytes(std::string_view str, std::string_view encoding = {});
    static std::string FromBytes(const std::vector<std::uint8_t>& bs, std::string_view encoding = {});
};
