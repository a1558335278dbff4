#pragma once
// One entry of the asset catalogue, and the catalogue itself: the files
// "model_setup_extends.txt" then "model_setup.txt" under
// "Resources/table/EditorProduce/" (the resources-folder rule applies, so an
// override in the persistent-data folder wins). Each category member holds
// assets by id: {"modelId": n, "decri": text, "path": ".../Resources/x.png"}.
// A later entry with the same id (the main file, a later category) wins.
#include <cstdint>
#include <string>
#include <string_view>

#include "assets/StringHash.h"

class AssetInfo {
public:
    static constexpr const char* RESOURCES = "Resources";
    static constexpr const char* STREAM_ASSET = "StreamingAssets";
    static constexpr const char* Save_Name1 = "model_setup.txt";
    static constexpr const char* Save_Name2 = "model_setup_extends.txt";
    static constexpr int sourcesPathCount = 2;

    int ModelId = 0;
    std::string Desc;
    std::string SetPath;
    std::string AssetType;

    AssetInfo() = default;
    AssetInfo(int modelId, std::string desc, std::string setPath, std::string assetType);

    bool IsInResources() const { return inResources_; }
    bool IsInStreamAsset() const { return inStreamAsset_; }
    bool IsInCache() const { return false; }
    // The resources-folder path with extension ("UI/x.tpl"); "" when neither
    // folder is named.
    const std::string& Path() const { return path_; }
    // The full path the pools key the asset by.
    const std::string& PathAll() const { return pathAll_; }
    std::string ToString() const;

    // The catalogue by asset id text, read on first use and kept until Reload.
    static const StringMap<AssetInfo>& Infos();
    static const AssetInfo* GetAsset(std::string_view asset_id);
    static const AssetInfo* GetAsset(std::int64_t asset_id);
    static void Reload();
    // 1: the main file, 2: the extends file, anything else "".
    static std::string GetSaveName(int i);
    static std::string Save_Path();

    // The resources-folder path a catalogue "path" names ("" when it names
    // neither folder), and why an entry with it cannot be used: the path
    // leaves its folder. Entries read from the texts and from their compiled
    // copy pass the same check.
    static std::string_view RelativePath(std::string_view setPath);
    static std::string PathProblem(std::string_view setPath);

private:
    void Derive();

    bool inResources_ = false;
    bool inStreamAsset_ = false;
    std::string path_;
    std::string pathAll_;
};
