/*
 * Looks for an icon in PromoCache and, if that gives no texture, fetches it from the manager's
 * server. Both paths go through Decode, so kept bytes face the same header check as fetched ones.
 * A kept file that fails the check is fetched again and replaced by a good answer.
 */
#include "services/promo/PromoIcons.h"

#include <string>

#include "assets/web/UtilsWebRequest.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "services/promo/InterpolateNewMgr.h"
#include "services/promo/PromoCache.h"

namespace PromoIcons {

namespace {

std::shared_ptr<engine::Texture> Decode(int id, const std::vector<std::uint8_t>& bytes) {
    if (!IsAcceptableJpeg(bytes)) {
        engine::Log::Warning("recommended apps: icon " + std::to_string(id) + " is not a JPEG picture");
        return nullptr;
    }
    return engine::Texture::FromBytes(bytes);
}

}  // namespace

bool IsAcceptableJpeg(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    // Walk the markers to the first frame header (SOF0..SOF15 but DHT, JPG, DAC).
    std::size_t i = 2;
    // The bound leaves at least ten bytes from i, enough to read a frame header's size fields
    // without a further check.
    while (i + 9 < bytes.size()) {
        if (bytes[i] != 0xFF) return false;
        const std::uint8_t marker = bytes[i + 1];
        // Extra 0xFF bytes may pad a marker, so step one byte and look again.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const std::size_t length = (static_cast<std::size_t>(bytes[i + 2]) << 8) | bytes[i + 3];
        if (length < 2) return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the length comes one precision byte, then height and width, high byte first:
            // 02 00 is 512.
            const int h = (bytes[i + 5] << 8) | bytes[i + 6];
            const int w = (bytes[i + 7] << 8) | bytes[i + 8];
            return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
        }
        // The length counts its own two bytes but not the marker's, so a segment at 2 with length
        // 16 leads to 20.
        i += 2 + length;
    }
    return false;
}

std::shared_ptr<engine::Texture> Kept(int id) {
    auto bytes = PromoCache::ForThisRun().Icon(id);
    return bytes ? Decode(id, *bytes) : nullptr;
}

void Get(int id, std::function<void(std::shared_ptr<engine::Texture>)> done) {
    if (auto kept = Kept(id)) {
        done(kept);
        return;
    }
    const std::string server = InterpolateNewMgr::inst().serverUrl;
    if (server.empty()) return;
    UtilsWebRequest::Get(
        server + "InterpolateIcon/" + std::to_string(id) + ".jpg",
        [id, done = std::move(done)](bool success, const std::string& error,
                                     std::shared_ptr<const engine::WebResponse> response) {
            if (!success || !response) {
                engine::Log::Warning("recommended apps: icon " + std::to_string(id) + " not fetched: " + error);
                return;
            }
            auto texture = Decode(id, response->body);
            if (!texture) return;
            // Stored once decoding has worked, so an unreadable answer is not kept. A failed store
            // does not hold back `done`.
            PromoCache::ForThisRun().StoreIcon(id, response->body);
            done(texture);
        },
        [](engine::WebRequestOptions& options) { options.maxBytes = 2u << 20; });
}

}  // namespace PromoIcons
