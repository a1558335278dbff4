#pragma once
// A sample save file of the save-data base.
#include <string>

#include "data/table/CgSaveDataBase.h"

class MyTestCs : public CgSaveDataBase {
public:
    int money1 = 0;
    std::string author;
    std::string cbs;

    std::string SavePath() const override { return SaveDataPath("MyTestCs"); }
    JsonData ToJson() const override;
    void LoadFromJson(const JsonData& jd) override;
};
