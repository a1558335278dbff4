#pragma once
// Texts of the language table with their placeholder filled.
#include <string>

#include "data/settings/LanguageManager.h"

namespace parenttext {

// `text` with every "{0}" replaced by `value`.
inline std::string Fill(std::string text, const std::string& value) {
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

// The language text of `key` with "{0}" replaced by `value`.
inline std::string Get(const std::string& key, const std::string& value) {
    return Fill(LanguageManager::inst().GetTxt(key), value);
}

}  // namespace parenttext
