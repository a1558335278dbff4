/*
 * Holds the record type for one row, with its copy and JSON conversions, and the table type that
 * turns rows into records.
 */
#pragma once
// The sheet "groupConfig": one GroupConfigData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class GroupConfigData final : public CgJson {
public:
    int id = 0;
    std::string name;
    // Stored as the sheet's text without parsing; a missing column leaves it empty.
    std::string flow;
    int loop = 0;

    std::shared_ptr<GroupConfigData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableGroupConfig final : public CgTable<TableGroupConfig, GroupConfigData> {
public:
    static constexpr const char* XLXS_NAME = "groupConfig";

    TableGroupConfig();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
