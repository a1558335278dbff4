#include "assets/AssetInfo.h"

#include <charconv>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "assets/CatalogueCache.h"
#include "assets/EngineEpoch.h"
#include "core/GameConfig.h"
#include "data/table/FromJson.h"
#include "data/table/JsonText.h"
#include "util/UtilsString.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

struct Catalogue {
    std::uint64_t epoch = 0;
    StringMap<AssetInfo> infos;
};

std::unique_ptr<Catalogue>& Slot() {
    static std::unique_ptr<Catalogue> slot;
    return slot;
}

// Reads a catalogue text straight into entries (a large catalogue is not
// built as a JSON tree first). Depth 1 holds categories, depth 2 assets by
// id ("name" is the category's display name), depth 3 an asset's members.
class CatalogueReader {
public:
    struct Result {
        std::vector<CatalogueCache::Entry> entries;
        int broken = 0;
        std::string firstBroken;
        bool notObject = false;
    };

    bool Read(const std::string& text, std::string& error) {
        bool ok = false;
        try {
            ok = JsonData::sax_parse(text.begin(), text.end(), this);
        } catch (const std::exception& ex) {
            error = ex.what();
            return false;
        }
        if (!ok && error_.empty()) error_ = "not JSON";
        error = error_;
        return ok;
    }
    Result& result() { return result_; }

    // SAX events.
    bool null() { return Scalar(""); }
    bool boolean(bool v) { return Scalar(v ? "true" : "false"); }
    bool number_integer(JsonData::number_integer_t v) { return Scalar(std::to_string(v)); }
    bool number_unsigned(JsonData::number_unsigned_t v) { return Scalar(std::to_string(v)); }
    bool number_float(JsonData::number_float_t v, const std::string&) { return Scalar(JsonText::NumberText(JsonData(v))); }
    bool string(std::string& v) {
        std::erase(v, '"');
        return Scalar(std::move(v));
    }
    bool binary(JsonData::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& k) {
        if (depth_ == 1) category_.swap(k);
        if (depth_ == 2) id_.swap(k);
        if (depth_ == 3) member_.swap(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        return false;
    }

private:
    void Broken(const std::string& what) {
        if (result_.broken++ == 0) result_.firstBroken = what;
    }
    // A value where an object was expected, or a member value.
    bool Scalar(std::string text) {
        if (skip_ > 0) return true;
        if (depth_ == 0) {
            result_.notObject = true;
        } else if (depth_ == 1) {
            Broken(category_);
        } else if (depth_ == 2) {
            if (id_ != "name") Broken(id_);
        } else if (depth_ == 3) {
            if (member_ == "modelId") modelId_ = std::move(text);
            if (member_ == "decri") decri_ = std::move(text);
            if (member_ == "path") path_ = std::move(text);
        }
        return true;
    }
    bool Open(bool object) {
        if (++depth_ > JsonText::kMaxDepth) {
            error_ = "nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels";
            return false;
        }
        if (skip_ > 0) {
            ++skip_;
            return true;
        }
        const bool expected = object && depth_ <= 3 && !(depth_ == 3 && id_ == "name");
        if (!expected) {
            if (depth_ == 1) result_.notObject = true;
            if (depth_ == 2) Broken(category_);
            if (depth_ == 3 && id_ != "name") Broken(id_);
            if (depth_ == 4) broken_entry_ = true;
            skip_ = 1;
            return true;
        }
        if (depth_ == 3) {
            modelId_.reset();
            decri_.reset();
            path_.reset();
            broken_entry_ = false;
        }
        return true;
    }
    bool Close() {
        const int closing = depth_--;
        if (skip_ > 0) {
            --skip_;
            return true;
        }
        if (closing == 3) {
            if (!modelId_ || !decri_ || !path_ || broken_entry_) {
                Broken(id_);
            } else {
                result_.entries.push_back(CatalogueCache::Entry{id_, UtilsString::ToInt(*modelId_),
                                                                std::move(*decri_), std::move(*path_), category_});
            }
        }
        return true;
    }

    Result result_;
    int depth_ = 0;
    int skip_ = 0;
    std::string category_, id_, member_, error_;
    std::optional<std::string> modelId_, decri_, path_;
    bool broken_entry_ = false;
};

// Reads one catalogue file (the override when it parses, else the resources
// text) into `out`; broken members are skipped and reported once per file.
void ReadFile(const std::string& name, const std::optional<std::string>& overrideText,
              const std::optional<std::string>& resourcesText, CatalogueCache::Contents& out) {
    std::optional<CatalogueReader::Result> result;
    std::string error;
    if (overrideText) {
        CatalogueReader reader;
        if (reader.Read(*overrideText, error)) {
            result = std::move(reader.result());
        } else {
            out.errors.push_back("asset catalogue override " + FromJson::OverridePath(name) +
                                 " does not parse, using the resources text: " + error);
        }
    }
    if (!result) {
        if (!resourcesText) return;
        CatalogueReader reader;
        if (!reader.Read(*resourcesText, error)) {
            out.errors.push_back("asset catalogue " + name + " does not parse; it is skipped: " + error);
            return;
        }
        result = std::move(reader.result());
    }
    if (result->notObject) {
        out.errors.push_back("asset catalogue " + name + " is not a JSON object; it is skipped");
        return;
    }
    for (auto& e : result->entries) out.entries.push_back(std::move(e));
    if (result->broken > 0) {
        out.errors.push_back("asset catalogue " + name + ": " + std::to_string(result->broken) + " broken entr" +
                             (result->broken == 1 ? "y" : "ies") + " skipped (first: \"" + result->firstBroken +
                             "\"; each needs modelId, decri and path)");
    }
}

}  // namespace

AssetInfo::AssetInfo(int modelId, std::string desc, std::string setPath, std::string assetType)
    : ModelId(modelId), Desc(std::move(desc)), SetPath(std::move(setPath)), AssetType(std::move(assetType)) {
    Derive();
}

void AssetInfo::Derive() {
    inResources_ = !SetPath.empty() && SetPath.find(RESOURCES) != std::string::npos;
    inStreamAsset_ = !SetPath.empty() && SetPath.find(STREAM_ASSET) != std::string::npos;
    path_.clear();
    pathAll_.clear();
    const std::string_view marker = inResources_ ? RESOURCES : inStreamAsset_ ? STREAM_ASSET : "";
    if (marker.empty()) return;
    const auto at = SetPath.find(marker);
    // The separator after the folder name is skipped.
    const auto from = at + marker.size() + 1;
    if (from < SetPath.size()) path_.assign(SetPath, from);
    engine::Engine* e = engine::Engine::Current();
    static const std::string none;
    const std::string& folder =
        !e ? none : inResources_ ? e->paths().dataPath.native() : e->paths().streamingAssets.native();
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

const StringMap<AssetInfo>& AssetInfo::Infos() {
    auto& slot = Slot();
    const std::uint64_t epoch = EngineEpoch::Current();
    if (!slot || slot->epoch != epoch) {
        slot = std::make_unique<Catalogue>();
        slot->epoch = epoch;
        // The extends file first, the main file second: later entries win.
        std::vector<std::optional<std::string>> texts;
        for (int i = sourcesPathCount; i >= 1; --i) {
            texts.push_back(FromJson::OverrideText(GetSaveName(i)));
            texts.push_back(FromJson::ResourcesText(GetSaveName(i), true));
        }
        const std::uint64_t hash = CatalogueCache::Hash(texts);
        std::optional<CatalogueCache::Contents> contents = CatalogueCache::Load(hash);
        if (!contents) {
            contents.emplace();
            for (int i = sourcesPathCount, at = 0; i >= 1; --i, at += 2)
                ReadFile(GetSaveName(i), texts[at], texts[at + 1], *contents);
            CatalogueCache::Save(hash, *contents);
        }
        for (const std::string& line : contents->errors) engine::Log::Error(line);
        slot->infos.reserve(contents->entries.size());
        for (CatalogueCache::Entry& e : contents->entries) {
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
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, asset_id);
    return GetAsset(std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void AssetInfo::Reload() { Slot().reset(); }
