#pragma once
// Interface texts by key in the current language, from the language table.
#include <optional>
#include <string>

#include "core/GameConfig.h"
#include "core/SingerObject.h"

class LanguageManager : public SingerObject<LanguageManager> {
public:
    static constexpr const char* MISSING_TEXT = "错误：没有对应文本，请检测";

    // In the settings store's language.
    std::string GetTxt(const std::string& key, std::optional<std::string> defalut = std::nullopt);
    // CN and Hant give their columns, every other language the EN column.
    // Without a row: `defalut`, or MISSING_TEXT when there is none.
    std::string GetTxtByLanguage(const std::string& key, GameConfig::LanguageType type,
                                 std::optional<std::string> defalut = std::nullopt);
};
