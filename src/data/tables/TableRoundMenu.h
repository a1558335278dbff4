/*
 * Declares the menu record and its table, which the base template ties together through its two
 * type arguments.
 */
#pragma once
// The sheet "roundMenu": one RoundMenuData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class RoundMenuData final : public CgJson {
public:
    int id = 0;
    std::string title;
    // The one 64-bit field; code that reads or passes it on must keep that width.
    std::int64_t icon = 0;
    int jumpType = 0;
    int parme = 0;
    int space = 0;
    int listGroup = 0;
    int parme2 = 0;
    int redPointType = 0;

    std::shared_ptr<RoundMenuData> Clone() const;
    std::string ToJson() const override;
    // Expects the bare names ToJson writes, not the prefixed sheet columns.
    void LoadFromJson(const JsonData& jd) override;
};

class TableRoundMenu final : public CgTable<TableRoundMenu, RoundMenuData> {
public:
    static constexpr const char* XLXS_NAME = "roundMenu";

    TableRoundMenu();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
