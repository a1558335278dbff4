/*
 * Looks up a text by key: GetTxt adds the current language from the settings and leaves the lookup
 * and the fallback to GetTxtByLanguage.
 */
#include "data/settings/LanguageManager.h"

#include "data/settings/SettingManager.h"
#include "data/tables/TableLanguage.h"

std::string LanguageManager::GetTxt(const std::string& key, std::optional<std::string> defalut) {
    return GetTxtByLanguage(key, SettingManager::inst().LanguageType(), std::move(defalut));
}

std::string LanguageManager::GetTxtByLanguage(const std::string& key, GameConfig::LanguageType type,
                                              std::optional<std::string> defalut) {
    const auto record = TableLanguage::Inst().GetDataCs(key);
    // An optional holding an empty string counts as given and is returned; MISSING_TEXT needs an
    // absent one.
    if (!record) return defalut ? *defalut : std::string(MISSING_TEXT);
    switch (type) {
        case GameConfig::LanguageType::CN: return record->CN;
        case GameConfig::LanguageType::Hant: return record->Hant;
        default: return record->EN;
    }
}
