/*
 * Declares a rule record made only of ints and the table that fills it.
 */
#pragma once
// The sheet "solveMashRule": one SolveMashRuleData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class SolveMashRuleData final : public CgJson {
public:
    int id = 0;
    int level = 0;
    int mode = 0;
    int numberType = 0;
    int operation = 0;
    // min and max both start at 0 in a record that no row has filled.
    int min = 0;
    int max = 0;

    std::shared_ptr<SolveMashRuleData> Clone() const;
    std::string ToJson() const override;
    // Looks for names such as min, not the sheet's int_min.
    void LoadFromJson(const JsonData& jd) override;
};

class TableSolveMashRule final : public CgTable<TableSolveMashRule, SolveMashRuleData> {
public:
    static constexpr const char* XLXS_NAME = "solveMashRule";

    TableSolveMashRule();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
