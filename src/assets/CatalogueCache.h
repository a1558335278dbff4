#pragma once
// A compiled copy of the asset catalogue in the persistent-data folder
// (cache/catalogue.bin), so that a run whose catalogue texts are unchanged
// skips parsing them. The copy is keyed by a hash of every text the
// catalogue was read from and checked by a sum of its own bytes; any
// mismatch or damage makes it be ignored and written anew.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CatalogueCache {
public:
    struct Entry {
        std::string id;
        int modelId = 0;
        std::string decri;
        std::string path;
        std::string category;

        bool operator==(const Entry&) const = default;
    };
    struct Contents {
        std::vector<Entry> entries;      // in reading order; a later id wins
        std::vector<std::string> errors; // the log lines of the reading
    };

    // The hash of the texts read, in order (nothing counts as a text of its own).
    static std::uint64_t Hash(const std::vector<std::optional<std::string>>& texts);
    // The stored contents for these texts. Nothing when there is no copy, it
    // is of other texts or another version (silently: it is stale), or it is
    // damaged (then `damage` says how).
    static std::optional<Contents> Load(std::uint64_t hash, std::string* damage = nullptr);
    static void Save(std::uint64_t hash, const Contents& contents);
    static std::string File();
};
