#pragma once
// What the table-class generators share: how a sheet's prefixed column names
// become typed fields and how a file name becomes a class name.
#include <string>
#include <string_view>
#include <utility>

#include "data/JsonData.h"
#include "data/OrderedMap.h"

class XlsxGenerator {
public:
    enum class PropType { None = 0, String = 1, Int = 2, Long = 3, Bool = 4, Float = 5 };
    // Member n is the column-name prefix of PropType n.
    enum class KeyString { None = 0, str_ = 1, int_ = 2, long_ = 3, bool_ = 4, float_ = 5, max = 6 };

    using Props = OrderedMap<std::string, PropType>;

    // Field name → type from a sample row; members without a known prefix
    // are skipped, a repeated field name keeps the first.
    static Props GetAllProp(const JsonData& jd);
    // The type and field name of one member name; None and "" without prefix.
    static PropType GetTypeFromKey(std::string_view key, std::string& pro);
    // "cg_small_game.txt" → "SmallGame"; "Un_Kown" for an empty name.
    static std::string GetClassName(std::string_view file_name);
    // "str_", "int_", ... for a type; "" for None.
    static std::string_view Prefix(PropType type);
};
