/*
 * Declares a record of texts for one row and the table that stores such records by row key.
 */
#pragma once
// The sheet "language": one LanguageData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class LanguageData final : public CgJson {
public:
    // Filled from its own column, separately from the row key the table files the record under;
    // nothing here compares them.
    std::string Key;
    std::string CN;
    std::string Hant;
    std::string EN;

    std::shared_ptr<LanguageData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableLanguage final : public CgTable<TableLanguage, LanguageData> {
public:
    static constexpr const char* XLXS_NAME = "language";

    TableLanguage();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
