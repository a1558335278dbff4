/*
 * Declares a record with a 64-bit icon value and the table that creates one from each non-null
 * row.
 */
#pragma once
// The sheet "gameClassify": one GameClassifyData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class GameClassifyData final : public CgJson {
public:
    int type = 0;
    std::string gameName;
    // Wider than the other number here, so reads have to go through GetLongFromKey to keep the
    // full range.
    std::int64_t icon = 0;

    std::shared_ptr<GameClassifyData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableGameClassify final : public CgTable<TableGameClassify, GameClassifyData> {
public:
    static constexpr const char* XLXS_NAME = "gameClassify";

    TableGameClassify();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
