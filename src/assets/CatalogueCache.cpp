/*
 * Stores the parsed catalogue as one flat binary file and reads it back with checks. The header
 * holds the magic, the version, the hash of the source texts and a sum of the body; the body holds
 * two counts, the entries and the error lines. Save builds the body first because the header needs
 * its sum, and Load tests the parts in file order. Writer and Reader keep no field names or types,
 * so both sides must change together.
 */
#include "assets/CatalogueCache.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "data/table/FromJson.h"
#include "data/table/TextFile.h"

namespace {

constexpr char kMagic[4] = {'A', 'C', 'A', 'T'};
// Raise it whenever the layout changes. It is stored in the header and also seeds Hash, so older
// copies are taken as stale.
constexpr std::uint32_t kVersion = 2;  // 2: the header holds a sum of the body

class Writer {
public:
    void U32(std::uint32_t v) { Raw(&v, sizeof v); }
    void U64(std::uint64_t v) { Raw(&v, sizeof v); }
    // A length of four bytes comes before the characters, so an empty string takes four bytes and
    // text may contain any byte.
    void Str(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        out_.append(s);
    }
    void Raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
    const std::string& text() const { return out_; }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool U32(std::uint32_t& v) { return Raw(&v, sizeof v); }
    bool U64(std::uint64_t& v) { return Raw(&v, sizeof v); }
    bool Str(std::string& s) {
        std::uint32_t n = 0;
        // at_ never passes the end, so the subtraction cannot wrap; testing at_ + n instead could
        // overflow on a damaged length.
        if (!U32(n) || n > in_.size() - at_) return false;
        s.assign(in_.substr(at_, n));
        at_ += n;
        return true;
    }
    bool Raw(void* p, std::size_t n) {
        if (n > in_.size() - at_) return false;
        std::memcpy(p, in_.data() + at_, n);
        at_ += n;
        return true;
    }
    bool AtEnd() const { return at_ == in_.size(); }
    std::string_view Rest() const { return in_.substr(at_); }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

// FNV-1a: a flipped bit anywhere in the body shows.
std::uint64_t Sum(std::string_view bytes) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

}  // namespace

std::string CatalogueCache::File() {
    const std::string folder = FromJson::PersistentDataPath();
    return folder.empty() ? std::string() : folder + "/cache/catalogue.bin";
}

std::uint64_t CatalogueCache::Hash(const std::vector<std::optional<std::string>>& texts) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ kVersion;
    for (const auto& text : texts) {
        // A missing text gets a fixed piece of its own, which keeps it apart from an empty one.
        // Multiplying h between pieces makes the order of the texts count.
        const std::uint64_t piece =
            text ? std::hash<std::string_view>{}(*text) ^ (text->size() * 0x100000001B3ull) : 0x5851F42D4C957F2Dull;
        h = (h ^ piece) * 0x100000001B3ull + 0x632BE59BD9B4E019ull;
    }
    return h;
}

std::optional<CatalogueCache::Contents> CatalogueCache::Load(std::uint64_t hash, std::string* damage) {
    const std::string file = File();
    if (file.empty() || !TextFile::Exists(file)) return std::nullopt;
    auto bytes = TextFile::Read(file);
    auto damaged = [&](const char* why) -> std::optional<Contents> {
        if (damage) *damage = why;
        return std::nullopt;
    };
    if (!bytes) return damaged("it cannot be read");
    Reader in(*bytes);
    char magic[4];
    std::uint32_t version = 0, entries = 0, errors = 0;
    std::uint64_t stored = 0, sum = 0;
    if (!in.Raw(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !in.U32(version)) return damaged("no header");
    // A copy of another version or of other texts is merely stale, so it returns without setting
    // `damage`. This has to precede the sum, whose place in the file belongs to this version's
    // layout.
    if (version != kVersion || !in.U64(stored) || stored != hash) return std::nullopt;
    if (!in.U64(sum) || sum != Sum(in.Rest())) return damaged("its bytes do not match their sum");
    if (!in.U32(entries) || !in.U32(errors)) return damaged("it is cut short");
    Contents contents;
    // Each entry takes at least 20 bytes: a count larger than the file is damage.
    if (entries > bytes->size() / 20 || errors > bytes->size() / 4) return damaged("its counts are too large");
    // Both counts are bounded by now, so a bad one cannot demand huge memory: a file of 2000 bytes
    // allows at most 100 entries and 500 error lines.
    contents.entries.resize(entries);
    for (Entry& e : contents.entries) {
        std::uint32_t modelId = 0;
        if (!in.Str(e.id) || !in.U32(modelId) || !in.Str(e.decri) || !in.Str(e.path) || !in.Str(e.category))
            return damaged("it is cut short");
        e.modelId = static_cast<int>(modelId);
    }
    contents.errors.resize(errors);
    for (std::string& line : contents.errors)
        if (!in.Str(line)) return damaged("it is cut short");
    // The sum covers extra bytes too, so only this test notices a body longer than its counts
    // describe.
    if (!in.AtEnd()) return damaged("bytes follow its end");
    return contents;
}

void CatalogueCache::Save(std::uint64_t hash, const Contents& contents) {
    const std::string file = File();
    if (file.empty()) return;
    Writer out;
    out.U32(static_cast<std::uint32_t>(contents.entries.size()));
    out.U32(static_cast<std::uint32_t>(contents.errors.size()));
    for (const Entry& e : contents.entries) {
        out.Str(e.id);
        // A negative id survives the trip: -1 is written as 4294967295 and Load's cast back to int
        // gives -1 again.
        out.U32(static_cast<std::uint32_t>(e.modelId));
        out.Str(e.decri);
        out.Str(e.path);
        out.Str(e.category);
    }
    for (const std::string& line : contents.errors) out.Str(line);
    Writer head;
    head.Raw(kMagic, 4);
    head.U32(kVersion);
    head.U64(hash);
    head.U64(Sum(out.text()));
    // A cache that cannot be written only costs the next run a parse.
    TextFile::WriteAtomic(file, head.text() + out.text());
}
