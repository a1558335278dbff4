/*
 * Keeps one shared map of tunes, read from a JSON file on first use, and lets each player object
 * walk its own copy of one tune. LoadNotes copies the notes of the chosen tune out of the map;
 * TakeNext removes them from the front and calls LoadNotes again once none are left.
 */
#include "data/tables/VelkPianoData.h"

#include "data/settings/LanguageManager.h"
#include "data/table/FromJson.h"
#include "data/table/UtilsJson.h"
#include "engine/Log.h"
#include "util/UtilsString.h"

// A null pointer means not read yet, an empty map means read without tunes. Returning the pointer
// by reference lets AllDatas fill it and ReloadAllDatas clear it.
std::unique_ptr<std::map<int, std::shared_ptr<VelkPianoData>>>& VelkPianoData::Tunes() {
    static std::unique_ptr<std::map<int, std::shared_ptr<VelkPianoData>>> tunes;
    return tunes;
}

const std::map<int, std::shared_ptr<VelkPianoData>>& VelkPianoData::AllDatas() {
    auto& tunes = Tunes();
    if (tunes) return *tunes;
    // Created before the read, so a failed read is remembered as an empty map and is not tried
    // again until ReloadAllDatas.
    tunes = std::make_unique<std::map<int, std::shared_ptr<VelkPianoData>>>();
    const JsonData file = FromJson::LoadAsJsonData(LoadPath, "", true);
    if (!file.is_object()) {
        // A text that does not parse was logged by the reader already.
        if (!file.is_null())
            engine::Log::Error(std::string("piano file ") + LoadPath + " is not a JSON object but " +
                               file.type_name() + "; it has no tunes");
        return *tunes;
    }
    for (auto it = file.begin(); it != file.end(); ++it) {
        auto tune = std::make_shared<VelkPianoData>();
        tune->Id = UtilsString::ToInt(it.key());
        tune->nameKey = UtilsJson::GetStringFromKey(it.value(), "nameKey");
        // A tune whose piano member is missing or not an array is still kept, with no notes.
        if (const JsonData* piano = UtilsJson::GetJsonDataFromKey(it.value(), "piano"); piano && piano->is_array()) {
            for (const JsonData& note : *piano) tune->notes.push_back(UtilsJson::TOInt(note));
        }
        (*tunes)[tune->Id] = std::move(tune);
    }
    return *tunes;
}

// Destroys the map, so a reference obtained from AllDatas must not be used after this call.
void VelkPianoData::ReloadAllDatas() { Tunes().reset(); }

void VelkPianoData::LoadNotes() {
    notes.clear();
    const auto& tunes = AllDatas();
    auto it = tunes.find(noteBGM);
    if (it == tunes.end()) {
        engine::Log::Error("load note error,noteBGM=" + std::to_string(noteBGM));
        return;
    }
    nameKey = it->second->nameKey;
    // Copied, because TakeNext erases notes as it goes and the shared tune must stay whole.
    notes = it->second->notes;
}

bool VelkPianoData::TakeNext(int& note) {
    if (notes.empty()) LoadNotes();
    // Still empty after loading means that the tune is unknown or has no notes.
    if (notes.empty()) {
        engine::Log::Error("数据有误");
        return false;
    }
    note = notes.front();
    notes.erase(notes.begin());
    return true;
}

int VelkPianoData::GetNext() {
    int note = 0;
    return TakeNext(note) ? note : 0;
}

void VelkPianoData::PlayNext(const std::function<void(int note)>& play) {
    int note = 0;
    // TakeNext runs first, so a note is used up even when play is empty.
    if (TakeNext(note) && play) play(note);
}

std::string VelkPianoData::GetName() const { return LanguageManager::inst().GetTxt(nameKey, std::string()); }
