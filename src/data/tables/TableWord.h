#pragma once
// The sheet "word": one WordData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class WordData final : public CgJson {
public:
    std::string word;
    std::string content;
    int level = 0;

    std::shared_ptr<WordData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableWord final : public CgTable<TableWord, WordData> {
public:
    static constexpr const char* XLXS_NAME = "word";

    TableWord();
    // Replaces every record with those of the file XLXS_NAME followed by `index`.
    void ResetTable(int index);

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
