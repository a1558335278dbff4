/*
 * Finds an image's width and height from its leading bytes or SVG root tag, without decoding
 * pixels. ReadImageSize picks the format by signature and hands the bytes to one reader, which
 * checks the length it needs before reading at fixed offsets; JPEG and SVG have to be searched
 * instead. A format that is unknown, cut short or malformed gives nothing. A size that is returned
 * is what the header claims and may be zero or huge, so callers must judge it themselves.
 */
#include "engine/ImageHeader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {
namespace {

std::uint32_t Big32(const unsigned char* p) {
    // Widened before shifting: a byte of 0x80 or more shifted by 24 would not fit a signed int.
    // The bytes 00 00 01 00 give 256.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Big16(const unsigned char* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }
// Low byte first: 2C 01 gives 0x012C, which is 300.
std::uint32_t Little16(const unsigned char* p) { return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8); }
std::uint32_t Little24(const unsigned char* p) { return Little16(p) | (std::uint32_t{p[2]} << 16); }
std::uint32_t Little32(const unsigned char* p) { return Little24(p) | (std::uint32_t{p[3]} << 24); }

std::optional<ImageSize> Png(const unsigned char* p, std::size_t n) {
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (n < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
    // Eight signature bytes, four of length and four of type put the width at 16 and the height at
    // 20, hence the minimum of 24 bytes.
    return ImageSize{Big32(p + 16), Big32(p + 20)};
}

std::optional<ImageSize> Jpeg(const unsigned char* p, std::size_t n) {
    // Segments after the start marker, up to the first start of frame.
    std::size_t at = 2;
    // Four bytes cover the marker and its length field, so both can be read without another test.
    while (at + 4 <= n) {
        if (p[at] != 0xFF) return std::nullopt;
        const unsigned char marker = p[at + 1];
        if (marker == 0xFF) {  // fill byte
            // Steps one byte only, because the next 0xFF may be the one that begins the real
            // marker.
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to skip by.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::size_t length = Big16(p + at + 2);
        // The length includes its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        // The range C0 to CF holds the start-of-frame markers, except C4 (Huffman tables), C8
        // (reserved) and CC (arithmetic coding conditioning).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > n) return std::nullopt;
            // One byte of sample precision follows the length, then height comes before width.
            return ImageSize{Big16(p + at + 7), Big16(p + at + 5)};
        }
        // The two marker bytes are not part of the length: a segment at 2 with length 16 is
        // followed by one at 20. A jump past the end just ends the loop.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<ImageSize> Bmp(const unsigned char* p, std::size_t n) {
    if (n < 26) return std::nullopt;
    const std::uint32_t header = Little32(p + 14);
    // The old 12-byte header stores its sizes in 16 bits; the longer ones read below use 32.
    if (header == 12) return ImageSize{Little16(p + 18), Little16(p + 20)};
    // Height is negative for top-down rows.
    const auto height = static_cast<std::int32_t>(Little32(p + 22));
    const auto width = static_cast<std::int32_t>(Little32(p + 18));
    // Widened to 64 bits before negating, since -2147483648 has no positive counterpart in 32
    // bits.
    return ImageSize{static_cast<std::uint32_t>(width < 0 ? -static_cast<std::int64_t>(width) : width),
                     static_cast<std::uint32_t>(height < 0 ? -static_cast<std::int64_t>(height) : height)};
}

std::optional<ImageSize> WebP(const unsigned char* p, std::size_t n) {
    if (n < 30) return std::nullopt;
    // The extended format stores each size less one in 24 bits: 7F 07 00 is 1919, meaning 1920.
    if (std::memcmp(p + 12, "VP8X", 4) == 0) return ImageSize{Little24(p + 24) + 1, Little24(p + 27) + 1};
    if (std::memcmp(p + 12, "VP8L", 4) == 0) {
        // Starts after the one-byte lossless signature at 20. Width less one fills the low 14 bits
        // and height less one the next 14.
        const std::uint32_t bits = Little32(p + 21);
        return ImageSize{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    }
    // The space belongs to the chunk name. The top two bits of each field are a scaling hint, so
    // the mask keeps the 14 bits of size.
    if (std::memcmp(p + 12, "VP8 ", 4) == 0) return ImageSize{Little16(p + 26) & 0x3FFF, Little16(p + 28) & 0x3FFF};
    return std::nullopt;
}

// A length of the SVG root in pixels, as the rasteriser reads it (96 dpi);
// nothing for a unit it sizes by something else (%, em).
std::optional<double> SvgLength(std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    double number = 0;
    // Parses the same in any locale and needs no terminator. It stops at the unit: "12.5mm" leaves
    // "mm" and comes to about 47.24 pixels.
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    if (ec != std::errc() || !std::isfinite(number) || number < 0) return std::nullopt;
    std::string_view unit(end, static_cast<std::size_t>(v.data() + v.size() - end));
    while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
    if (unit.empty() || unit == "px") return number;
    if (unit == "pt") return number * 96.0 / 72.0;
    if (unit == "pc") return number * 16.0;
    if (unit == "mm") return number * 96.0 / 25.4;
    if (unit == "cm") return number * 96.0 / 2.54;
    if (unit == "in") return number * 96.0;
    return std::nullopt;
}

std::optional<std::string_view> SvgAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The search also hits the end of longer names, so white space must come before:
        // "stroke-width" is not "width".
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' ||
                                       tag[at - 1] == '\r');
        std::size_t eq = at + name.size();
        while (eq < tag.size() && (tag[eq] == ' ' || tag[eq] == '\t')) ++eq;
        if (!starts || eq + 1 >= tag.size() || tag[eq] != '=') continue;
        std::size_t q = eq + 1;
        while (q < tag.size() && (tag[q] == ' ' || tag[q] == '\t')) ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
        // Only the same kind of quote closes the value, so the other kind may appear inside it.
        const std::size_t close = tag.find(tag[q], q + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(q + 1, close - q - 1);
    }
    return std::nullopt;
}

std::optional<ImageSize> Svg(std::string_view text) {
    const std::size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(open, close - open);
    std::optional<double> w, h;
    if (auto v = SvgAttribute(tag, "width")) w = SvgLength(*v);
    if (auto v = SvgAttribute(tag, "height")) h = SvgLength(*v);
    if ((!w || !h)) {
        // Without a usable width and height the view box gives the size.
        auto box = SvgAttribute(tag, "viewBox");
        if (!box) return std::nullopt;
        double numbers[4];
        // A copy, because commas are replaced: "0,0,640,480" and "0 0 640 480" then parse alike.
        std::string s(*box);
        for (char& c : s)
            if (c == ',') c = ' ';
        const char* at = s.data();
        const char* end = s.data() + s.size();
        for (double& number : numbers) {
            while (at < end && *at == ' ') ++at;
            auto [next, ec] = std::from_chars(at, end, number);
            // Fewer than four numbers fail here as well, since parsing at the end of the text is
            // an error.
            if (ec != std::errc() || !std::isfinite(number)) return std::nullopt;
            at = next;
        }
        // Only the missing side is filled in: width "100%" and height "50" with a view box of 0 0
        // 640 480 give 640 by 50.
        if (!w) w = std::fabs(numbers[2]);
        if (!h) h = std::fabs(numbers[3]);
    }
    constexpr double kMax = 4294967295.0;
    // Rounded up, so 47.24 becomes 48 and a fraction of a pixel is not cut off. The limit comes
    // before the cast, as converting a double beyond the range is undefined.
    return ImageSize{static_cast<std::uint32_t>(std::min(std::ceil(*w), kMax)),
                     static_cast<std::uint32_t>(std::min(std::ceil(*h), kMax))};
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Binary signatures are tried before the text search for SVG, and each test checks the length
    // before it touches the bytes.
    if (n >= 8 && std::memcmp(p, kPng, 8) == 0) return Png(p, n);
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return Jpeg(p, n);
    if (n >= 10 && (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")))
        return ImageSize{Little16(p + 6), Little16(p + 8)};
    if (n >= 2 && bytes.starts_with("BM")) return Bmp(p, n);
    if (n >= 12 && bytes.starts_with("qoif")) return ImageSize{Big32(p + 4), Big32(p + 8)};
    // RIFF holds other kinds of data too, so the form type at offset 8 decides.
    if (n >= 16 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return WebP(p, n);
    // SVG is text: an XML prolog, comments or a doctype may come first.
    if (bytes.substr(0, 4096).find("<svg") != std::string_view::npos) return Svg(bytes);
    return std::nullopt;
}

}  // namespace engine
