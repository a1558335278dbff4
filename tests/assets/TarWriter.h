/*
 * Lays out each member as a 512-byte header, its data and zero padding up to a block, and ends the
 * archive with two zero blocks. Parent directories are created as needed and an existing file is
 * replaced.
 */
#pragma once
// Writes small ustar archives for the bundle tests.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace assettest {

inline void WriteTar(const std::filesystem::path& file,
                     const std::vector<std::pair<std::string, std::string>>& members) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const auto& [name, data] : members) {
        char h[512] = {};
        std::snprintf(h, 100, "%s", name.c_str());
        std::snprintf(h + 100, 8, "%07o", 0644);
        std::snprintf(h + 108, 8, "%07o", 0);
        std::snprintf(h + 116, 8, "%07o", 0);
        std::snprintf(h + 124, 12, "%011lo", static_cast<unsigned long>(data.size()));
        std::snprintf(h + 136, 12, "%011o", 0);
        // The checksum counts its own field as eight spaces, so this fill comes before the sum and
        // the digits after it.
        std::memset(h + 148, ' ', 8);
        h[156] = '0';
        std::memcpy(h + 257, "ustar", 6);
        std::memcpy(h + 263, "00", 2);
        unsigned sum = 0;
        for (unsigned char c : h) sum += c;
        std::snprintf(h + 148, 8, "%06o", sum);
        out.write(h, 512);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // 700 bytes leave 188 over, so 324 follow; for 1024 the outer modulo turns 512 into 0.
        const std::size_t pad = (512 - data.size() % 512) % 512;
        out.write(std::string(pad, '\0').data(), static_cast<std::streamsize>(pad));
    }
    out.write(std::string(1024, '\0').data(), 1024);
}

}  // namespace assettest
