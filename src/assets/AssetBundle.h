#pragma once
// An asset bundle: an uncompressed POSIX tar archive (ustar) in the
// persistent-data folder, named after the catalogue path of its asset in
// lower case with the extension ".tar" ("UI/Foo.tpl" → "<data>/ui/foo.tar").
// Members are plain files; an asset is found by its file name without
// extension and built by the asset kind of its extension. `tar cf` makes
// one. Only the index is read when the bundle opens; members are read on
// demand.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Asset.h"

struct AssetKind;

class AssetBundle {
public:
    static constexpr const char* kExtension = ".tar";
    // Members larger than this are refused.
    static constexpr std::uint64_t kMaxMemberBytes = 64ull << 20;

    struct Member {
        std::string name;  // path inside the archive
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };

    // Null (with a log line) when the file is missing, unreadable or not a tar.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);

    // The asset whose member file name without extension is `name` (exact
    // letter case first, then any case), built as `kind` when given, else by
    // the member's extension. Empty when there is none.
    Asset LoadAsset(std::string_view name, const AssetKind* kind = nullptr);
    // Forgets the loaded assets (they live on while others hold them).
    void Unload(bool unloadAllLoadedObjects);

    const std::vector<Member>& Members() const { return members_; }
    const std::filesystem::path& File() const { return file_; }
    std::size_t LoadedCount() const { return loaded_.size(); }

private:
    explicit AssetBundle(std::filesystem::path file) : file_(std::move(file)) {}
    bool ReadIndex(std::string& error);
    const Member* Find(std::string_view name) const;
    bool ReadMember(const Member& member, std::string& bytes) const;

    std::filesystem::path file_;
    std::vector<Member> members_;
    std::vector<Asset> loaded_;
};
