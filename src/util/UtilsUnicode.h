#pragma once
// Escape resolution for texts written with backslash escapes.
#include <string>
#include <string_view>

class UtilsUnicode {
public:
    // \uXXXX becomes its character (surrogate pairs combine), \n a line
    // break, \t a tab, \\ one backslash, and a backslash before any other
    // character that character. A trailing lone backslash stays.
    static std::string UnicodeToChinese(std::string_view oldStr);
};
