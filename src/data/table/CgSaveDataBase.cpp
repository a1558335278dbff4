/*
 * Loads and saves one small record through the virtual SavePath, ToJson and LoadFromJson; the base
 * versions make both operations do nothing.
 */
#include "data/table/CgSaveDataBase.h"

#include "data/table/FromJson.h"
#include "engine/Log.h"

void CgSaveDataBase::LoadData() {
    const std::string path = SavePath();
    if (path.empty()) return;
    // When nothing can be read, LoadFromJson is still called, with null, so overrides must accept
    // null.
    LoadFromJson(FromJson::LoadAsJsonData(path, "", true));
}

void CgSaveDataBase::Save() const {
    const std::string path = SavePath();
    const JsonData data = ToJson();
    if (path.empty() || data.is_null()) {
        engine::Log::Warning("save data: nothing to save for \"" + path + "\"");
        return;
    }
    FromJson::SaveFromJsonData(data, path, FromJson::MODE_COVER, "\n");
}

std::string CgSaveDataBase::SaveDataPath(std::string_view className) {
    return FromJson::PersistentDataPath() + "/table/saveData/" + std::string(className) + ".txt";
}
