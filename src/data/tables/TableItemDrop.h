/*
 * Declares a flat record of ten item groups and the table that fills it from sheet rows.
 */
#pragma once
// The sheet "itemDrop": one ItemDropData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class ItemDropData final : public CgJson {
public:
    int id = 0;
    // Fields with the same number belong together, and 0 is what a group holds when the sheet
    // lacks its columns. Nothing in this class checks that the per values add up to a total or
    // that the groups are filled in order.
    int item1 = 0;
    int count1 = 0;
    int per1 = 0;
    int item2 = 0;
    int count2 = 0;
    int per2 = 0;
    int item3 = 0;
    int count3 = 0;
    int per3 = 0;
    int item4 = 0;
    int count4 = 0;
    int per4 = 0;
    int item5 = 0;
    int count5 = 0;
    int per5 = 0;
    int item6 = 0;
    int count6 = 0;
    int per6 = 0;
    int item7 = 0;
    int count7 = 0;
    int per7 = 0;
    int item8 = 0;
    int count8 = 0;
    int per8 = 0;
    int item9 = 0;
    int count9 = 0;
    int per9 = 0;
    int item10 = 0;
    int count10 = 0;
    int per10 = 0;

    std::shared_ptr<ItemDropData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableItemDrop final : public CgTable<TableItemDrop, ItemDropData> {
public:
    static constexpr const char* XLXS_NAME = "itemDrop";

    TableItemDrop();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
