#pragma once
// The sheet "piano": one PianoData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class PianoData final : public CgJson {
public:
    int id = 0;
    std::string nameKey;
    std::string piano;

    std::shared_ptr<PianoData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TablePiano final : public CgTable<TablePiano, PianoData> {
public:
    static constexpr const char* XLXS_NAME = "piano";

    TablePiano();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
