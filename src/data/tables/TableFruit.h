#pragma once
// The sheet "fruit": one FruitData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class FruitData final : public CgJson {
public:
    // fruit id; equals the row key
    int id = 0;
    // Mandarin name
    std::string desc_cn;
    // sound id of the Mandarin name
    int voice_cn = 0;
    // English name
    std::string desc_en;
    // sound id of the English name
    int voice_en = 0;
    // Cantonese name
    std::string desc_yue;
    // sound id of the Cantonese name
    int voice_yue = 0;
    // texture id of the small picture; the large one is pic + 100000
    int pic = 0;
    // model id
    int model = 0;
    // description
    std::string desc;

    std::shared_ptr<FruitData> Clone() const;
    std::string ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};

class TableFruit final : public CgTable<TableFruit, FruitData> {
public:
    static constexpr const char* XLXS_NAME = "fruit";

    TableFruit();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
