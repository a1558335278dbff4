/*
 * Declares a record with a fractional scale next to its ids and texts, and the table that builds
 * it from rows.
 */
#pragma once
// The sheet "smallGameThing": one SmallGameThingData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class SmallGameThingData final : public CgJson {
public:
    int id = 0;
    std::string name;
    std::string desc;
    int assetId = 0;
    // Already divided by 100 when it comes from a row, so 1.0 matches a cell of 100.
    float scale = 0.0f;

    std::shared_ptr<SmallGameThingData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableSmallGameThing final : public CgTable<TableSmallGameThing, SmallGameThingData> {
public:
    static constexpr const char* XLXS_NAME = "smallGameThing";

    TableSmallGameThing();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
