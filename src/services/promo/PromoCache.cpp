/*
 * Reads and writes the list text and the icon files under one folder; an empty folder_ turns reads
 * into nothing and stores into false. No file content is held between calls, so ForThisRun can
 * build a new object each time. StoreList ties the two kinds of file together by clearing the
 * icons when the text changes.
 */
#include "services/promo/PromoCache.h"

#include <system_error>

#include "data/table/FromJson.h"
#include "data/table/TextFile.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kListFile = "InterpolateNew.txt";
constexpr std::uintmax_t kMaxIconBytes = 2u << 20;
}  // namespace

PromoCache::PromoCache(fs::path folder) : folder_(std::move(folder)) {}

PromoCache PromoCache::ForThisRun() {
    const std::string data = FromJson::PersistentDataPath();
    return PromoCache(data.empty() ? fs::path() : fs::path(data) / "promo");
}

std::optional<std::string> PromoCache::ListText() const {
    if (folder_.empty() || !TextFile::Exists(folder_ / kListFile)) return std::nullopt;
    return TextFile::Read(folder_ / kListFile);
}

bool PromoCache::StoreList(const std::string& text) {
    if (folder_.empty()) return false;
    const auto kept = ListText();
    if (kept && *kept == text) return true;
    std::error_code ec;
    // Cleared before the new text is written: a stop in between leaves the old list without icons,
    // not the new list beside outdated ones.
    fs::remove_all(folder_ / "icons", ec);
    std::string error;
    if (!TextFile::WriteAtomic(folder_ / kListFile, text, &error)) {
        engine::Log::Warning("recommended apps: the list cannot be kept: " + error);
        return false;
    }
    return true;
}

fs::path PromoCache::IconPath(int id) const { return folder_ / "icons" / (std::to_string(id) + ".jpg"); }

std::optional<std::vector<std::uint8_t>> PromoCache::Icon(int id) const {
    if (folder_.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path file = IconPath(id);
    // file_size gives the largest possible value on an error, so a file whose size cannot be read
    // is turned down too.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kMaxIconBytes) return std::nullopt;
    auto text = TextFile::Read(file);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool PromoCache::StoreIcon(int id, const std::vector<std::uint8_t>& bytes) {
    if (folder_.empty() || bytes.size() > kMaxIconBytes) return false;
    std::string error;
    if (!TextFile::WriteAtomic(IconPath(id), std::string(bytes.begin(), bytes.end()), &error)) {
        engine::Log::Warning("recommended apps: icon " + std::to_string(id) + " cannot be kept: " + error);
        return false;
    }
    return true;
}
