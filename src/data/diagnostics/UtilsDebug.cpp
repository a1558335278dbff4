/*
 * Turns integer lists into comma-separated text, flat or in rows, which Write logs and returns.
 */
#include "data/diagnostics/UtilsDebug.h"

std::string UtilsDebug::LogIntArray(const std::vector<int>& arr) {
    std::string text;
    for (int v : arr) text += std::to_string(v) + ",";
    return Write(text);
}

std::string UtilsDebug::LogIntArray(const std::vector<int>& arr, int iCoun) {
    std::string text;
    if (iCoun > 0) {
        // Integer division: 7 values in 3 rows give 2 columns and row 1 starts at index 2, so no
        // index passes the end.
        const std::size_t columns = arr.size() / static_cast<std::size_t>(iCoun);
        for (int row = 0; row < iCoun; ++row) {
            for (std::size_t col = 0; col < columns; ++col)
                text += std::to_string(arr[static_cast<std::size_t>(row) * columns + col]) + ",";
            text += "\n";
        }
    }
    return Write(text);
}
