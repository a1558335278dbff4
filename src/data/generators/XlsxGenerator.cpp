/*
 * Derives typed field names from prefixed column names, and class names from file names.
 * GetAllProp goes through the members of one sample row and lets GetTypeFromKey split each name by
 * the prefix table, which Prefix reads in the other direction. Only the member names decide the
 * type; the values are not looked at.
 */
#include "data/generators/XlsxGenerator.h"

#include <cctype>
#include <vector>

#include "engine/Log.h"

namespace {

// In the order they are tried.
constexpr std::pair<std::string_view, XlsxGenerator::PropType> kPrefixes[] = {
    {"str_", XlsxGenerator::PropType::String}, {"int_", XlsxGenerator::PropType::Int},
    {"long_", XlsxGenerator::PropType::Long},  {"bool_", XlsxGenerator::PropType::Bool},
    {"float_", XlsxGenerator::PropType::Float},
};

}  // namespace

std::string_view XlsxGenerator::Prefix(PropType type) {
    for (const auto& [prefix, t] : kPrefixes)
        if (t == type) return prefix;
    return {};
}

// "long_id" gives Long and "id". A bare "int_" gives Int with an empty name, which GetAllProp
// skips.
XlsxGenerator::PropType XlsxGenerator::GetTypeFromKey(std::string_view key, std::string& pro) {
    for (const auto& [prefix, type] : kPrefixes) {
        if (key.starts_with(prefix)) {
            pro = std::string(key.substr(prefix.size()));
            return type;
        }
    }
    pro.clear();
    return PropType::None;
}

XlsxGenerator::Props XlsxGenerator::GetAllProp(const JsonData& jd) {
    Props props;
    if (!jd.is_object()) return props;
    for (auto it = jd.begin(); it != jd.end(); ++it) {
        std::string name;
        const PropType type = GetTypeFromKey(it.key(), name);
        if (type == PropType::None || name.empty()) continue;
        // "int_id" and "str_id" both become "id": the first one sets the type and the second only
        // causes the warning.
        if (!props.try_emplace(name, type)) engine::Log::Warning("has the same key,key is " + name);
    }
    return props;
}

std::string XlsxGenerator::GetClassName(std::string_view file_name) {
    if (file_name.empty()) {
        engine::Log::Error("file_name is null");
        return "Un_Kown";
    }
    std::string name(file_name);
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) name = name.substr(slash + 1);
    // The folder is already cut off, so a dot in a folder name is not taken for the extension.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    // Removes "cg_" wherever it stands. This must come before the loop below, which drops the
    // underscores it is matched by.
    for (std::size_t at; (at = name.find("cg_")) != std::string::npos;) name.erase(at, 3);
    std::string out;
    bool upper = true;
    for (char c : name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which non-ASCII bytes can have.
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}
