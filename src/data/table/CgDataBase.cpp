/*
 * Loads one JSON table file and feeds its rows to the derived class. Init frames the load with
 * InitStart and InitEnd; between them AllDatas calls LoadRows if no raw rows are held, and that
 * passes each new row to AddToDoOther before keeping it. A derived class that releases the rows in
 * InitEnd makes the next AllDatas call read the file again.
 */
#include "data/table/CgDataBase.h"

#include "data/table/FromJson.h"
#include "engine/Log.h"

void CgDataBase::SetPath(const std::string& path, bool isResources) {
    IsResources = isResources;
    if (Load_Path.empty()) Load_Path = path;
    Init();
}

void CgDataBase::Init() {
    InitStart();
    // Called for its side effect: it reads the file unless raw rows are still held.
    AllDatas();
    InitEnd();
}

void CgDataBase::ReLoad(const std::string& _path) {
    if (!_path.empty()) Load_Path = _path;
    Init();
}

void CgDataBase::Reset() {
    // Without this, Init would find rows that are still held and not read the file.
    ClearAllDatas();
    Init();
}

void CgDataBase::AddToDoOther(const std::string&, const JsonData&) {}

const JsonData* CgDataBase::GetData(const std::string& key) {
    return allDatas ? allDatas->find(key) : nullptr;
}

void CgDataBase::SaveData() {
    FromJson::SaveFromJsonData(Load_Path, ParseToJson(), "", FromJson::MODE_COVER, "\n", "utf-8");
}

void CgDataBase::ClearAllDatas() { allDatas.reset(); }

CgDataBase::RawRows& CgDataBase::AllDatas() {
    if (!allDatas) {
        // Stored before reading, so a request made while loading sees it.
        allDatas = std::make_unique<RawRows>();
        LoadRows();
    }
    return *allDatas;
}

void CgDataBase::SetAllDatas(RawRows rows) { allDatas = std::make_unique<RawRows>(std::move(rows)); }

JsonData CgDataBase::ParseToJson() {
    JsonData out = JsonData::object();
    for (const auto& [key, row] : AllDatas())
        if (!row.is_null() && !row.empty()) out[key] = row;
    return out;
}

// Expects AllDatas to have created the empty row map first. Every failure ends with that map
// empty, not null.
void CgDataBase::LoadRows() {
    if (Load_Path.empty()) return;
    // Starts as true because only the resources branch reports back; the other branch gives no
    // missing-table message.
    bool found = true;
    JsonData file = IsResources ? FromJson::LoadAsJsonDataFromResources(Load_Path, true, &found)
                                : FromJson::LoadAsJsonData(Load_Path, "", true);
    if (!found) {
        // Whatever shows this table's rows shows nothing: say why, once.
        engine::Log::Error("table " + Load_Path + " is missing (no " + FromJson::ResourcesName(Load_Path) +
                           " in the resources folder); it loads empty");
    }
    if (!file.is_object()) {
        count = 0;
        if (!file.is_null()) {
            engine::Log::Error("table " + Load_Path + " is not a JSON object but " + file.type_name() +
                               "; it loads empty");
        }
        return;
    }
    // Counts the members of the file before filtering, so it can exceed the number of rows kept.
    count = static_cast<int>(file.size());
    allDatas->reserve(file.size());
    int notObjects = 0;
    std::string firstBad;
    for (auto it = file.begin(); it != file.end(); ++it) {
        const std::string& key = it.key();
        if (key.empty() || allDatas->contains(key)) continue;
        // Null rows are not counted as bad. The increment comes last in the condition, so it runs
        // only for bad rows, and firstBad is set only when the count was 0.
        if (!it.value().is_object() && !it.value().is_null() && notObjects++ == 0) firstBad = key;
        AddToDoOther(key, it.value());
        // Must follow AddToDoOther, because the move empties the value that call reads.
        allDatas->try_emplace(key, std::move(it.value()));
    }
    if (notObjects > 0) {
        engine::Log::Warning("table " + Load_Path + ": " + std::to_string(notObjects) +
                             " row(s) are not objects and read as defaults (first: \"" + firstBad + "\")");
    }
}
