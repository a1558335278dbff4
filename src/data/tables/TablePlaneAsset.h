#pragma once
// The sheet "planeAsset": one PlaneAssetData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class PlaneAssetData final : public CgJson {
public:
    int id = 0;
    int asset = 0;

    std::shared_ptr<PlaneAssetData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TablePlaneAsset final : public CgTable<TablePlaneAsset, PlaneAssetData> {
public:
    static constexpr const char* XLXS_NAME = "planeAsset";

    TablePlaneAsset();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
