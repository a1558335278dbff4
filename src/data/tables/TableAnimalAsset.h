/*
 * Pairs a record that can be copied and converted to and from JSON with the table that builds such
 * records from rows.
 */
#pragma once
// The sheet "animalAsset": one AnimalAssetData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class AnimalAssetData final : public CgJson {
public:
    int id = 0;
    std::string name;
    int picId = 0;
    int seId = 0;

    std::shared_ptr<AnimalAssetData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

// XLXS_NAME ends the path the constructor sets, so it has to match the name of the table's data.
class TableAnimalAsset final : public CgTable<TableAnimalAsset, AnimalAssetData> {
public:
    static constexpr const char* XLXS_NAME = "animalAsset";

    TableAnimalAsset();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
