#pragma once
// The sheet "test": one TestData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class TestData final : public CgJson {
public:
    int id = 0;
    std::string name;
    int skill_id = 0;
    int atk = 0;
    float combat = 0.0f;

    std::shared_ptr<TestData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableTest final : public CgTable<TableTest, TestData> {
public:
    static constexpr const char* XLXS_NAME = "test";

    TableTest();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
