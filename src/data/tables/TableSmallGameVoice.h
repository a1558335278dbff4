/*
 * Declares a record with three pairs of text and voice, told apart by suffix, and the table that
 * reads such records.
 */
#pragma once
// The sheet "smallGameVoice": one SmallGameVoiceData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class SmallGameVoiceData final : public CgJson {
public:
    int id = 0;
    std::string desc_cn;
    // A number, not a path; 0 until a row or LoadFromJson sets it.
    int voice_cn = 0;
    std::string desc_en;
    int voice_en = 0;
    std::string desc_yue;
    int voice_yue = 0;
    int pic = 0;

    // The result is independent of the original, strings included.
    std::shared_ptr<SmallGameVoiceData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableSmallGameVoice final : public CgTable<TableSmallGameVoice, SmallGameVoiceData> {
public:
    static constexpr const char* XLXS_NAME = "smallGameVoice";

    TableSmallGameVoice();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
