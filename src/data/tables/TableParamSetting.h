/*
 * Declares a plain setting record and the table that builds one from a sheet row.
 */
#pragma once
// The sheet "paramSetting": one ParamSettingData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class ParamSettingData final : public CgJson {
public:
    std::string Key;
    int Value = 0;
    std::string Des;

    // Returns a separate record, so a caller may change it without altering the one it was copied
    // from.
    std::shared_ptr<ParamSettingData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableParamSetting final : public CgTable<TableParamSetting, ParamSettingData> {
public:
    static constexpr const char* XLXS_NAME = "paramSetting";

    TableParamSetting();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
