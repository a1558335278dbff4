/*
 * Splits path texts into folder, name and suffix, lists folders, and turns text into numbers,
 * booleans and bytes. The path methods work on the text alone, while the folder listings read the
 * disk through SortedEntries. The suffix filters end in FilterBySuffix, which takes each file's
 * suffix from GetSuffix, so the dot is part of what is compared. Numbers go through ParseNumber
 * and encodings other than UTF-8 through Convert; both report failure to their callers by value,
 * and no state is kept between calls.
 */
#include "util/UtilsString.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeparators = "/\\";

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Zero stands for both a real 0 and a failed parse, so callers cannot tell them apart.
template <class T>
T ParseNumber(std::string_view str) {
    str = Trim(str);
    // std::from_chars accepts no leading plus sign, so it is dropped here: "+7" gives 7.
    if (!str.empty() && str.front() == '+') str.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(str.data(), str.data() + str.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end check is what
    // turns "12x" into 0 instead of 12. An out-of-range value, such as "2147483648" for an int,
    // sets ec and also gives 0.
    if (str.empty() || ec != std::errc() || end != str.data() + str.size()) return T{};
    return value;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The size test must come first, because this form of std::equal does not check the length of
    // b. tolower needs the unsigned char cast, since a negative char would be undefined behaviour.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsUtf8(std::string_view encoding) {
    return encoding.empty() || EqualsNoCase(encoding, "utf-8") || EqualsNoCase(encoding, "utf8");
}

// Converts with SDL's iconv; nullopt when the encoding is unknown or the
// input cannot be converted.
std::optional<std::string> Convert(std::string_view input, const std::string& to, const std::string& from) {
    SDL_iconv_t cd = SDL_iconv_open(to.c_str(), from.c_str());
    // iconv marks a failed open with the value -1 and not with a null handle.
    if (cd == reinterpret_cast<SDL_iconv_t>(-1)) return std::nullopt;
    std::string out;
    // Four output bytes per input byte plus a little room, so most texts fit in one pass: 3 input
    // bytes get a buffer of 28.
    std::string buffer(input.size() * 4 + 16, '\0');
    const char* in = input.data();
    size_t inLeft = input.size();
    bool ok = true;
    while (inLeft > 0) {
        char* dst = buffer.data();
        size_t dstLeft = buffer.size();
        size_t rc = SDL_iconv(cd, &in, &inLeft, &dst, &dstLeft);
        // What was written is kept before rc is looked at, because a full buffer (E2BIG) still
        // holds converted text. The next round then goes on from the advanced `in` with the buffer
        // empty again.
        out.append(buffer.data(), buffer.size() - dstLeft);
        if (rc == SDL_ICONV_E2BIG) continue;
        // EILSEQ is an invalid sequence and EINVAL one cut off at the end of the input; either one
        // discards the whole result, so no partly converted text gets out.
        if (rc == SDL_ICONV_ERROR || rc == SDL_ICONV_EILSEQ || rc == SDL_ICONV_EINVAL) {
            ok = false;
            break;
        }
    }
    SDL_iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}

// Lists one level only. Whatever is not a folder counts as a file, and an entry whose type cannot
// be read appears in neither list.
std::vector<std::string> SortedEntries(const std::string& path, bool wantFolders) {
    std::vector<std::string> out;
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) return out;
    // The error_code overloads keep disk errors from throwing; an error midway ends the loop, and
    // the names found so far are returned.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        bool folder = it->is_directory(typeEc);
        if (typeEc) continue;
        if (folder == wantFolders) out.push_back((fs::path(path) / it->path().filename()).generic_string());
    }
    // Directory iteration has no defined order, so sorting is what makes listings repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// `with` picks the files that match or those that do not. The suffix needs its dot: "a.TXT"
// matches ".txt" but not "txt", and "a.tar.gz" is compared as ".gz". The parameter `fs` hides the
// namespace alias of the same name in here.
std::vector<std::string> FilterBySuffix(const std::vector<std::string>& fs, std::string_view suffix, bool with) {
    std::vector<std::string> out;
    if (suffix.empty()) return with ? out : fs;
    for (const auto& f : fs)
        if (EqualsNoCase(UtilsString::GetSuffix(f), suffix) == with) out.push_back(f);
    return out;
}

}  // namespace

std::string UtilsString::GetSuffix(std::string_view sourceFile) {
    auto dot = sourceFile.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(sourceFile.substr(dot));
}

std::string UtilsString::RemoveSuffix(std::string_view path) {
    // GetSuffix returns the tail of the same text, so cutting its length off the end is exact:
    // "a.tar.gz" loses 3 of 8 characters and leaves "a.tar".
    return std::string(path.substr(0, path.size() - GetSuffix(path).size()));
}

std::string UtilsString::SuffixToOther(std::string_view sourceFile, std::string_view target_suffix) {
    // A name without a suffix comes back unchanged; the target is not appended to it.
    if (GetSuffix(sourceFile).empty()) return std::string(sourceFile);
    return RemoveSuffix(sourceFile) + std::string(target_suffix);
}

std::string UtilsString::GetFileName(std::string_view sourceFile) {
    auto sep = sourceFile.find_last_of(kSeparators);
    return std::string(sep == std::string_view::npos ? sourceFile : sourceFile.substr(sep + 1));
}

// The folder goes first so that a dot in a folder name is not taken for the suffix: "v1.2/readme"
// gives "readme".
std::string UtilsString::GetFileNameNoSuffix(std::string_view sourceFile) { return RemoveSuffix(GetFileName(sourceFile)); }

std::string UtilsString::GetPath(std::string_view sourceFile) {
    auto sep = sourceFile.find_last_of(kSeparators);
    return sep == std::string_view::npos ? std::string() : std::string(sourceFile.substr(0, sep));
}

std::vector<std::string> UtilsString::GetDirectoryFiles(const std::string& path) { return SortedEntries(path, false); }

std::vector<std::string> UtilsString::GetDirectoryChildrenFiles(const std::string& path) {
    std::vector<std::string> out = GetDirectoryFiles(path);
    // A folder's own files come before those of its subfolders, so the joined list is sorted
    // within each folder but not as a whole.
    for (const auto& folder : SortedEntries(path, true)) {
        auto below = GetDirectoryChildrenFiles(folder);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

void UtilsString::GetDirectoryChildDirectory(const std::string& path, std::vector<std::string>& list) {
    for (const auto& folder : SortedEntries(path, true)) {
        // The folder is added before its own subfolders, so parents precede their children. The
        // list is not cleared, which the recursion relies on.
        list.push_back(folder);
        GetDirectoryChildDirectory(folder, list);
    }
}

std::vector<std::string> UtilsString::GetFilesWithSuffix(const std::vector<std::string>& fs, std::string_view suffix) {
    return FilterBySuffix(fs, suffix, true);
}

std::vector<std::string> UtilsString::GetFilesWithNotSuffix(const std::vector<std::string>& fs, std::string_view suffix) {
    return FilterBySuffix(fs, suffix, false);
}

std::vector<std::string> UtilsString::GetDirectoryFilesWithSuffix(const std::string& path, std::string_view suffix) {
    return GetFilesWithSuffix(GetDirectoryFiles(path), suffix);
}

std::vector<std::string> UtilsString::GetDirectoryFilesWithNotSuffix(const std::string& path, std::string_view suffix) {
    return GetFilesWithNotSuffix(GetDirectoryFiles(path), suffix);
}

int UtilsString::ToInt(std::string_view str) { return ParseNumber<int>(str); }

std::int64_t UtilsString::ToLong(std::string_view str) { return ParseNumber<std::int64_t>(str); }

float UtilsString::ToFloat(std::string_view str) {
    float v = ParseNumber<float>(str);
    // from_chars also reads "inf" and "nan" as floats; this turns them into 0 like other unusable
    // text.
    return std::isfinite(v) ? v : 0.0f;
}

bool UtilsString::ToBoolean(std::string_view str) { return EqualsNoCase(str, "true"); }

std::vector<std::uint8_t> UtilsString::ToBytes(std::string_view str, std::string_view encoding) {
    // UTF-8 needs no conversion, so the bytes are copied as they are and iconv is not opened.
    if (IsUtf8(encoding)) return {str.begin(), str.end()};
    auto converted = Convert(str, std::string(encoding), "UTF-8");
    if (!converted) {
        engine::Log::Error("ToBytes failed, encoding=" + std::string(encoding));
        return {};
    }
    return {converted->begin(), converted->end()};
}

std::string UtilsString::FromBytes(const std::vector<std::uint8_t>& bs, std::string_view encoding) {
    std::string_view raw(reinterpret_cast<const char*>(bs.data()), bs.size());
    if (IsUtf8(encoding)) return std::string(raw);
    auto converted = Convert(raw, "UTF-8", std::string(encoding));
    if (!converted) {
        engine::Log::Error("FromBytes failed, encoding=" + std::string(encoding));
        return {};
    }
    return *converted;
}
