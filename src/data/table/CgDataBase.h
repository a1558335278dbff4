#pragma once
// Base of every table: the raw rows of one JSON table file, keyed by row key
// in file order. Table classes build typed records from the rows in
// AddToDoOther and release the raw rows in InitEnd.
#include <memory>
#include <string>

#include "data/JsonData.h"
#include "data/OrderedMap.h"

class CgDataBase {
public:
    using RawRows = OrderedMap<std::string, JsonData>;

    CgDataBase() = default;
    virtual ~CgDataBase() = default;
    CgDataBase(const CgDataBase&) = delete;
    CgDataBase& operator=(const CgDataBase&) = delete;

    bool IsResources = true;
    std::string Load_Path;

    // The first path set wins; loads the table.
    void SetPath(const std::string& path, bool isResources = true);
    // InitStart, load the rows (when absent), InitEnd.
    void Init();
    // A non-empty `_path` replaces the load path; then Init.
    void ReLoad(const std::string& _path);

    // Drops the raw rows and loads again from the same path.
    virtual void Reset();
    // Called once per new row key while the file loads, before the row is
    // stored; `jd` is the row value (any JSON value).
    virtual void AddToDoOther(const std::string& key, const JsonData& jd);
    virtual void InitStart() {}
    virtual void InitEnd() {}
    // The raw row, or null.
    virtual const JsonData* GetData(const std::string& key);
    // Writes the raw rows to the application data folder (a tool for
    // authors; no game path calls it).
    virtual void SaveData();
    virtual RawRows GetParseData() { return {}; }
    virtual void ClearAllDatas();

    // The raw rows, loading the file when they are absent. Reading again
    // after InitEnd released them loads the file again.
    RawRows& AllDatas();
    void SetAllDatas(RawRows rows);
    bool HasAllDatas() const { return allDatas != nullptr; }
    // Top-level members found at the last read.
    int Count() const { return count; }
    // Every non-empty raw row under its key.
    JsonData ParseToJson();

protected:
    std::unique_ptr<RawRows> allDatas;
    int count = 0;

private:
    void LoadRows();
};
