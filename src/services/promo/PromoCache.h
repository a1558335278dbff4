#pragma once
// The last recommended-apps list fetched successfully, and its icons, kept in
// the saved-data folder ("<data>/promo/"), so the page shows something when
// the server cannot be reached. Icons are kept by entry id and dropped when a
// fetched list differs from the kept one, so a changed icon is fetched again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class PromoCache {
public:
    // `folder` is "<data>/promo"; an empty folder keeps nothing.
    explicit PromoCache(std::filesystem::path folder);
    // The folder of the running app's saved data ("" without one).
    static PromoCache ForThisRun();

    std::optional<std::string> ListText() const;
    // Stores a list that parsed; when it differs from the kept one the kept
    // icons are dropped. False when it could not be written (logged).
    bool StoreList(const std::string& text);

    std::optional<std::vector<std::uint8_t>> Icon(int id) const;
    bool StoreIcon(int id, const std::vector<std::uint8_t>& bytes);

private:
    std::filesystem::path IconPath(int id) const;
    std::filesystem::path folder_;
};
