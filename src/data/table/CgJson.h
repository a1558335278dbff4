#pragma once
// The record form of a table row (bare member names, field order) that a
// server or a save file holds.
#include <string>

#include "data/JsonData.h"

class CgJson {
public:
    virtual ~CgJson() = default;
    virtual std::string ToJson() const = 0;
    // Fields whose member is missing take their defaults.
    virtual void LoadFromJson(const JsonData& jd) = 0;
};
