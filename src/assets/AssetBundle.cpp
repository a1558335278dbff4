/*
 * Indexes a tar archive and builds assets from its members. LoadFromFile runs ReadIndex, which
 * walks the headers and records name, offset and size in members_. LoadAsset then finds a member,
 * settles on an asset kind, reads the bytes and lets the kind build the object. Member reads open
 * file_ again, so the archive must stay in place and unchanged while the bundle is in use.
 */
#include "assets/AssetBundle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>

#include "assets/AssetKind.h"
#include "engine/Log.h"

namespace {

constexpr std::size_t kBlock = 512;

// An octal field of a header (NUL or space terminated); nothing when malformed.
std::optional<std::uint64_t> Octal(const char* field, std::size_t size) {
    std::uint64_t value = 0;
    std::size_t i = 0;
    while (i < size && field[i] == ' ') ++i;
    bool any = false;
    for (; i < size && field[i] >= '0' && field[i] <= '7'; ++i) {
        // A larger value would lose its top bits in the shift by 3. The text "0000017" ends as 1 *
        // 8 + 7 = 15.
        if (value > (UINT64_MAX >> 3)) return std::nullopt;
        value = (value << 3) | static_cast<std::uint64_t>(field[i] - '0');
        any = true;
    }
    if (i < size && field[i] != '\0' && field[i] != ' ') return std::nullopt;
    // A blank field counts as malformed, not as zero.
    return any ? std::optional<std::uint64_t>(value) : std::nullopt;
}

bool ChecksumOk(const std::array<char, kBlock>& h) {
    // The sum covers the whole header with its own eight bytes (148 to 155) counted as spaces,
    // because it has to be computed before it can be stored there.
    auto stored = Octal(h.data() + 148, 8);
    if (!stored) return false;
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? static_cast<unsigned char>(' ') : static_cast<unsigned char>(h[i]);
    return sum == *stored;
}

// A name that fills its field has no terminating NUL, so the length is bounded by the field size.
std::string Field(const char* p, std::size_t size) { return std::string(p, strnlen(p, size)); }

// Only the last dot of the leaf is cut: "ui/foo.bar.tpl" gives "foo.bar".
std::string Stem(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string_view leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = leaf.rfind('.');
    return std::string(dot == std::string_view::npos ? leaf : leaf.substr(0, dot));
}

// Keeps the dot, and ignores dots in folder names: "a.b/c" gives "".
std::string Extension(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string_view leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = leaf.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(leaf.substr(dot));
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<AssetBundle> bundle(new AssetBundle(file));
    std::string error;
    if (!bundle->ReadIndex(error)) {
        engine::Log::Error("asset bundle " + file.string() + ": " + error);
        return nullptr;
    }
    return bundle;
}

bool AssetBundle::ReadIndex(std::string& error) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    std::uint64_t at = 0;
    std::string longName;
    while (at + kBlock <= fileSize) {
        std::array<char, kBlock> h{};
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(h.data(), kBlock)) break;
        // Must come before the checksum test: a zero block has no octal digits in its checksum
        // field and would be reported as damage.
        if (std::all_of(h.begin(), h.end(), [](char c) { return c == 0; })) break;  // end of archive
        if (!ChecksumOk(h)) {
            error = "damaged header at byte " + std::to_string(at);
            return false;
        }
        const auto size = Octal(h.data() + 124, 12);
        if (!size) {
            error = "bad member size at byte " + std::to_string(at);
            return false;
        }
        const std::uint64_t data = at + kBlock;
        // The loop condition keeps data within fileSize, so the subtraction cannot wrap, whereas
        // data + *size could overflow for a huge size.
        if (*size > fileSize - data) {
            error = "member runs past the end of the file";
            return false;
        }
        const char type = h[156];
        std::string name = Field(h.data(), 100);
        if (std::string_view(h.data() + 257, 5) == "ustar") {
            const std::string prefix = Field(h.data() + 345, 155);
            if (!prefix.empty()) name = prefix + "/" + name;
        }
        if (type == 'L') {
            // A GNU long name for the next member.
            std::string bytes;
            // The temporary Member only lets ReadMember fetch the name bytes, cut to 4096. The
            // name waits in longName until the next header uses or drops it.
            if (ReadMember(Member{"", data, std::min<std::uint64_t>(*size, 4096)}, bytes))
                longName = bytes.substr(0, bytes.find('\0'));
        } else if (type == '0' || type == '\0') {
            members_.push_back(Member{longName.empty() ? name : longName, data, *size});
            longName.clear();
        } else {
            // Other member types, such as folders, are not indexed; a pending long name belonged
            // to this one and must not pass to a later file.
            longName.clear();
        }
        // Data is padded to whole blocks: 700 bytes advance by 1211 / 512 * 512 = 1024, and an
        // empty member by 0.
        at = data + (*size + kBlock - 1) / kBlock * kBlock;
    }
    // Reached with at still 0 when the file is shorter than one block or starts with a zero block.
    // An archive holding only folders has moved on and opens with an empty index.
    if (members_.empty() && at == 0) {
        error = "not a tar archive";
        return false;
    }
    return true;
}

bool AssetBundle::ReadMember(const Member& member, std::string& bytes) const {
    // Checked before the resize, so the size in a header cannot make the buffer exceed the limit.
    if (member.size > kMaxMemberBytes) return false;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return false;
    in.seekg(static_cast<std::streamoff>(member.offset));
    bytes.resize(static_cast<std::size_t>(member.size));
    return static_cast<bool>(in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

const AssetBundle::Member* AssetBundle::Find(std::string_view name) const {
    // Two passes let an exact match late in the archive beat an earlier one in other case. With
    // "a/Foo.tpl" before "b/foo.tpl", "foo" finds the second and "FOO" the first.
    for (const Member& m : members_)
        if (Stem(m.name) == name) return &m;
    for (const Member& m : members_)
        if (EqualNoCase(Stem(m.name), name)) return &m;
    return nullptr;
}

Asset AssetBundle::LoadAsset(std::string_view name, const AssetKind* kind) {
    const Member* member = Find(name);
    if (!member) return {};
    // A kind passed by the caller wins over the extension, even when the two disagree.
    if (!kind) kind = AssetKinds::ForExtension(Extension(member->name));
    if (!kind || !kind->fromBytes) {
        engine::Log::Error("asset bundle " + file_.string() + ": no asset kind for member " + member->name);
        return {};
    }
    std::string bytes;
    if (!ReadMember(*member, bytes)) {
        engine::Log::Error("asset bundle " + file_.string() + ": cannot read member " + member->name);
        return {};
    }
    std::shared_ptr<void> asset = kind->fromBytes(bytes, member->name);
    if (!asset) return {};
    Asset loaded(std::move(asset), kind->type);
    // This copy keeps the asset alive until Unload(true). It is not consulted on later loads, so
    // asking twice builds two objects.
    loaded_.push_back(loaded);
    return loaded;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) loaded_.clear();
}
