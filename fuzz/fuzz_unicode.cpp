// Escape resolution: any bytes in, never longer out than in, and texts
// without a backslash come out unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/UtilsUnicode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string out = UtilsUnicode::UnicodeToChinese(text);
    if (out.size() > text.size()) __builtin_trap();
    if (text.find('\\') == std::string_view::npos && out != text) __builtin_trap();
    return 0;
}
