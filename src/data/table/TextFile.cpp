/*
 * Reads whole files as raw bytes, writes them through a temporary file or appends in place, and
 * cuts text into lines. File-system errors are taken as error codes and come back as a return
 * value plus an optional reason. Files are opened in binary mode, which keeps line endings as they
 * are, so SplitLines handles each style itself.
 */
#include "data/table/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace TextFile {

bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

std::optional<std::string> Read(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    if (size > kMaxBytes) {
        if (error) *error = "file is larger than " + std::to_string(kMaxBytes >> 20) + " MB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = std::strerror(errno);
        return std::nullopt;
    }
    std::string data(static_cast<std::size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // The file may have shrunk since its size was taken; a short read sets eof and fail but not
    // bad, so it is accepted at its real length.
    data.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        if (error) *error = "read error";
        return std::nullopt;
    }
    return data;
}

bool WriteAtomic(const std::filesystem::path& file, const std::string& content, std::string* error) {
    std::error_code ec;
    // An error here is not checked, as opening the file below then fails and gives the reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = std::strerror(errno);
            return false;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Buffered bytes may fail only when flushed, so the stream is tested after this.
        out.flush();
        if (!out) {
            if (error) *error = "write error";
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // The block above has closed the stream, so the content is handed over before the rename puts
    // the new file in place of the old one.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        if (error) *error = ec.message();
        // This call overwrites `ec`, so the message is taken first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool Append(const std::filesystem::path& file, const std::string& content, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
        if (error) *error = "write error";
        return false;
    }
    return true;
}

// A final line end adds no empty line, but one in the middle does: "a\r\n\nb\n" gives "a", "" and
// "b". Empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.emplace_back(text, start, i - start);
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) lines.emplace_back(text, start);
    return lines;
}

}  // namespace TextFile
