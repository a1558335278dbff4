/*
 * Builds the asset catalogue and looks entries up by id. Infos gathers the source texts, hashes
 * them and asks CatalogueCache for a compiled copy; failing that, ReadFile parses the texts and
 * the result is saved. Both routes end in the same map, held in Slot. An entry derives its paths
 * from the folders of the current engine when it is constructed, so the catalogue is tied to an
 * engine run and built again when the run id changes.
 */
#include "assets/AssetInfo.h"

#include <charconv>
#include <memory>
#include <optional>
#include <vector>

#include "assets/CatalogueCache.h"
#include "assets/CatalogueText.h"
#include "engine/RunInstances.h"
#include "core/GameConfig.h"
#include "data/table/FromJson.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"

namespace {

struct Catalogue {
    std::uint64_t run = 0;  // the engine run it was built in
    StringMap<AssetInfo> infos;
};

// A function-local static is created on first use, so it does not depend on the initialization
// order of other files' statics.
std::unique_ptr<Catalogue>& Slot() {
    static std::unique_ptr<Catalogue> slot;
    return slot;
}

// Reads one catalogue file (the override when it parses, else the resources
// text) into `out`; broken members are skipped and reported once per file.
void ReadFile(const std::string& name, const std::optional<std::string>& overrideText,
              const std::optional<std::string>& resourcesText, CatalogueCache::Contents& out) {
    std::optional<CatalogueText::Result> result;
    std::string error;
    if (overrideText) {
        result = CatalogueText::Read(*overrideText, error);
        if (!result) {
            out.errors.push_back("asset catalogue override " + FromJson::OverridePath(name) +
                                 " does not parse, using the resources text: " + error);
        }
    }
    // Reached without a result when there is no override or it did not parse. If there is no
    // resources text either, the file adds nothing and no error.
    if (!result) {
        if (!resourcesText) return;
        result = CatalogueText::Read(*resourcesText, error);
        if (!result) {
            out.errors.push_back("asset catalogue " + name + " does not parse; it is skipped: " + error);
            return;
        }
    }
    // This applies to an override too: one that parses but is not an object ends the file here,
    // without falling back to the resources text.
    if (result->notObject) {
        out.errors.push_back("asset catalogue " + name + " is not a JSON object; it is skipped");
        return;
    }
    int refused = 0;
    std::string firstRefused;
    for (auto& e : result->entries) {
        // Refused entries are dropped before the contents are saved, so a bad path found later in
        // a cache means the cache is damaged.
        if (std::string why = AssetInfo::PathProblem(e.path); !why.empty()) {
            if (refused++ == 0) firstRefused = "\"" + e.id + "\": " + why;
            continue;
        }
        out.entries.push_back(std::move(e));
    }
    if (refused > 0) {
        out.errors.push_back("asset catalogue " + name + ": " + std::to_string(refused) + " entr" +
                             (refused == 1 ? "y" : "ies") + " skipped (first: " + firstRefused + ")");
    }
    if (result->broken > 0) {
        out.errors.push_back("asset catalogue " + name + ": " + std::to_string(result->broken) + " broken entr" +
                             (result->broken == 1 ? "y" : "ies") + " skipped (first: \"" + result->firstBroken +
                             "\"; each needs modelId, decri and path)");
    }
}

}  // namespace

AssetInfo::AssetInfo(int modelId, std::string desc, std::string setPath, std::string assetType)
    : ModelId(modelId), Desc(std::move(desc)), SetPath(std::move(setPath)), AssetType(std::move(assetType)) {
    // Runs after the initializers because it reads SetPath. Nothing repeats it later, so assigning
    // SetPath on a finished object leaves the derived flags and paths as they were.
    Derive();
}

// "Assets/Resources/UI/x.tpl" has the marker at 7, so the result starts at 7 + 9 + 1 = 17:
// "UI/x.tpl". Resources wins when both folders are named, and a path that ends at the marker gives
// "". The view points into the argument, which must outlive it.
std::string_view AssetInfo::RelativePath(std::string_view setPath) {
    const bool resources = setPath.find(RESOURCES) != std::string_view::npos;
    const std::string_view marker =
        resources ? RESOURCES : setPath.find(STREAM_ASSET) != std::string_view::npos ? STREAM_ASSET : "";
    if (marker.empty()) return {};
    // The separator after the folder name is skipped.
    const auto from = setPath.find(marker) + marker.size() + 1;
    return from < setPath.size() ? setPath.substr(from) : std::string_view();
}

std::string AssetInfo::PathProblem(std::string_view setPath) {
    const std::string_view relative = RelativePath(setPath);
    // An empty result means no problem. A path that names neither folder passes as well; such an
    // entry simply has an empty Path().
    if (relative.empty() || engine::ResourceLoader::Normalize(relative)) return {};
    return "path \"" + std::string(setPath) + "\" leaves its folder";
}

void AssetInfo::Derive() {
    inResources_ = !SetPath.empty() && SetPath.find(RESOURCES) != std::string::npos;
    inStreamAsset_ = !SetPath.empty() && SetPath.find(STREAM_ASSET) != std::string::npos;
    path_.clear();
    pathAll_.clear();
    const std::string_view marker = inResources_ ? RESOURCES : inStreamAsset_ ? STREAM_ASSET : "";
    if (marker.empty()) return;
    const auto at = SetPath.find(marker);
    path_ = RelativePath(SetPath);
    engine::Engine* e = engine::Engine::Current();
    // A named empty string lets the conditional below yield a reference instead of a copy. Without
    // an engine the full path is built on this empty folder.
    static const std::string none;
    const std::string& folder =
        !e ? none : inResources_ ? e->paths().dataPath.native() : e->paths().streamingAssets.native();
    // With a data folder "/g", "Assets/Resources/UI/x.tpl" becomes "/g/Resources/UI/x.tpl": the
    // marker stays in the tail. For streaming assets the marker is dropped, as the streaming
    // folder takes its place.
    const std::string_view rest = std::string_view(SetPath).substr(inResources_ ? at : at + marker.size());
    pathAll_.reserve(folder.size() + 1 + rest.size());
    pathAll_.append(folder).append("/").append(rest);
}

std::string AssetInfo::ToString() const {
    auto flag = [](bool b) { return b ? std::string("True") : std::string("False"); };
    return "modelId=" + std::to_string(ModelId) + ",decri=" + Desc + ",set_path=" + SetPath + ",parse_path=" + path_ +
           ",IsInResources=" + flag(inResources_) + ",IsInStreamAsset=" + flag(inStreamAsset_) +
           ",IsInCache=" + flag(false) + ",AssetType=" + AssetType;
}

std::string AssetInfo::Save_Path() { return GameConfig::EDITOR_PRODUCE_PATH; }

std::string AssetInfo::GetSaveName(int i) {
    if (i == 1) return Save_Path() + Save_Name1;
    if (i == 2) return Save_Path() + Save_Name2;
    return {};
}

// The reference, and the pointers GetAsset returns, live in the slot. They dangle after Reload, or
// once a call in a new engine run has replaced the slot.
const StringMap<AssetInfo>& AssetInfo::Infos() {
    auto& slot = Slot();
    const std::uint64_t run = engine::CurrentRunId();
    if (!slot || slot->run != run) {
        slot = std::make_unique<Catalogue>();
        slot->run = run;
        // The extends file first, the main file second: later entries win.
        std::vector<std::optional<std::string>> texts;
        // Fills texts as override 2, resources 2, override 1, resources 1. The parsing loop below
        // relies on this order, with at = 0 for the extends file and 2 for the main file.
        for (int i = sourcesPathCount; i >= 1; --i) {
            texts.push_back(FromJson::OverrideText(GetSaveName(i)));
            texts.push_back(FromJson::ResourcesText(GetSaveName(i), true));
        }
        const std::uint64_t hash = CatalogueCache::Hash(texts);
        std::string damage;
        std::optional<CatalogueCache::Contents> contents = CatalogueCache::Load(hash, &damage);
        // A cache is only a cache: anything the texts would not give drops it.
        if (contents) {
            for (const CatalogueCache::Entry& e : contents->entries) {
                damage = PathProblem(e.path);
                if (!damage.empty()) {
                    // The message is completed before the reset, which destroys the entry e refers
                    // to; the loop must then stop at once.
                    damage = "entry \"" + e.id + "\": " + damage;
                    contents.reset();
                    break;
                }
            }
        }
        if (!damage.empty()) {
            engine::Log::Warning("asset catalogue cache " + CatalogueCache::File() + " is damaged (" + damage +
                                 "); it is dropped and built again from the catalogue texts");
        }
        if (!contents) {
            contents.emplace();
            for (int i = sourcesPathCount, at = 0; i >= 1; --i, at += 2)
                ReadFile(GetSaveName(i), texts[at], texts[at + 1], *contents);
            // Saved before the entries are moved into the map below. The error lines are part of
            // the contents, so a start from the cache can log them again.
            CatalogueCache::Save(hash, *contents);
        }
        for (const std::string& line : contents->errors) engine::Log::Error(line);
        slot->infos.reserve(contents->entries.size());
        for (CatalogueCache::Entry& e : contents->entries) {
            // Replaces an earlier entry with the same id, which is how the main file overrides the
            // extends file.
            slot->infos.insert_or_assign(std::move(e.id), AssetInfo(e.modelId, std::move(e.decri), std::move(e.path),
                                                                   std::move(e.category)));
        }
    }
    return slot->infos;
}

const AssetInfo* AssetInfo::GetAsset(std::string_view asset_id) {
    const auto& infos = Infos();
    auto it = infos.find(asset_id);
    return it == infos.end() ? nullptr : &it->second;
}

const AssetInfo* AssetInfo::GetAsset(std::int64_t asset_id) {
    // The longest 64-bit value, with its sign, takes 20 characters, so the conversion cannot run
    // out of room and ec needs no check. Ids are compared as text: 7 looks up "7", not "007".
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, asset_id);
    return GetAsset(std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

// Only drops the catalogue; the next call of Infos reads the texts again.
void AssetInfo::Reload() { Slot().reset(); }
