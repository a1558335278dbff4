/*
 * Declares the emitter record, which mixes whole numbers with fractions, and the table that fills
 * it from rows.
 */
#pragma once
// The sheet "smallGameEmitter": one SmallGameEmitterData per row, by row key in file order.
#include <cstdint>
#include <memory>
#include <string>

#include "data/table/CgJson.h"
#include "data/table/CgTable.h"

class SmallGameEmitterData final : public CgJson {
public:
    int id = 0;
    std::string name;
    int assetId = 0;
    int speed = 0;
    int aspeed = 0;
    int explodeId = 0;
    // Holds the real value, 1.5 rather than the cell's 150, as do the other float fields here.
    float emitterScale = 0.0f;
    float explodeScale = 0.0f;
    int penetrate = 0;
    int targetType = 0;
    float hurtRate = 0.0f;
    float life = 0.0f;
    float explodeLife = 0.0f;

    std::shared_ptr<SmallGameEmitterData> Clone() const;
    std::string ToJson() const override;
    // Takes the floats as they are, unlike AddToDoOther, which divides by 100.
    void LoadFromJson(const JsonData& jd) override;
};

class TableSmallGameEmitter final : public CgTable<TableSmallGameEmitter, SmallGameEmitterData> {
public:
    static constexpr const char* XLXS_NAME = "smallGameEmitter";

    TableSmallGameEmitter();

protected:
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
};
