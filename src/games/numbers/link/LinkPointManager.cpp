/*
 * Holds the parsed pictures and does the index arithmetic for stepping through them. Init must
 * have run before the indexes mean anything; until then Count() is 0 and the stepping methods
 * return 0.
 */
#include "games/numbers/link/LinkPointManager.h"

#include "assets/AssetKind.h"
#include "assets/AssetManager.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "util/UtilsArray.h"

void LinkPointManager::Init() {
    if (isInit) return;
    auto text = AssetManager::LoadAsset<std::string>(path);
    if (!text) {
        engine::Log::Error(path + ": no model file, no pictures");
        // Parsing an empty list still sets isInit, so the missing file is neither looked for nor
        // logged again.
        InitFromText("{\"models\":[]}", {});
        return;
    }
    // Asked without loading, so that a missing picture is logged once, here.
    InitFromText(*text, [](const std::string& texture) {
        const AssetKind* kind = AssetKinds::For<engine::Texture>();
        return (kind && kind->exists && kind->exists(texture)) || AssetManager::ContainsKey(texture);
    });
}

void LinkPointManager::InitFromText(std::string_view text, const LinkModelFile::TextureExists& textureExists) {
    // Replaces the vector, so pointers handed out earlier by GetCp no longer hold.
    lk_lvs = LinkModelFile::Parse(text, textureExists);
    isInit = true;
}

int LinkPointManager::ModifIndex(int i) const {
    const int count = Count();
    if (count == 0 || i < 0) return 0;
    // With 5 pictures, 7 becomes 2.
    return i % count;
}

// With 5 pictures, 4 leads to 0; without pictures the result is also 0.
int LinkPointManager::GetNextCpIndex(int i) const { return i + 1 >= Count() ? 0 : i + 1; }

int LinkPointManager::GetPrevCpIndex(int i) const {
    if (Count() == 0) return 0;
    return i <= 0 ? Count() - 1 : i - 1;
}

const LinkPoints* LinkPointManager::GetCp(int i) const {
    if (UtilsArray::IsArrayOutIndex(lk_lvs, i)) return nullptr;
    return &lk_lvs[static_cast<std::size_t>(i)];
}
