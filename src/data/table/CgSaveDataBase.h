#pragma once
// Base of small save files in <persistent-data>/table/saveData/.
#include <string>
#include <string_view>

#include "data/JsonData.h"

class CgSaveDataBase {
public:
    virtual ~CgSaveDataBase() = default;

    // The file's full path; the base has none.
    virtual std::string SavePath() const { return {}; }
    // Null: nothing to save.
    virtual JsonData ToJson() const { return JsonData(); }
    virtual void LoadFromJson(const JsonData&) {}

    // Reads the file (when it is there) into the record.
    void LoadData();
    // Replaces the file with ToJson().
    void Save() const;

    // <persistent-data>/table/saveData/<className>.txt
    static std::string SaveDataPath(std::string_view className);
};
