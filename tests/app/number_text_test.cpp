// The one strict number reader of the command line and the scripts.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/NumberText.h"

namespace {

using app::ParseNumber;

// Unlike the lenient UtilsString::ToInt, this parser refuses surrounding blanks and reports
// failure as an empty optional, so a bad text cannot pass for 0.
TEST(NumberText, TheWholeTextMustBeTheNumber) {
    struct IntRow {
        const char* text;
        std::optional<int> want;
    };
    // An empty {} means the text must be refused. "2147483648" is one past the largest int, and
    // "0x10" must not be read as the 0 before its x.
    for (IntRow row : {IntRow{"0", 0}, IntRow{"42", 42}, IntRow{"-3", -3}, IntRow{"+3", 3}, IntRow{"", {}},
                       IntRow{" 1", {}}, IntRow{"1 ", {}}, IntRow{"3x", {}}, IntRow{"1.5", {}}, IntRow{"+", {}},
                       IntRow{"+-3", {}}, IntRow{"2147483648", {}}, IntRow{"0x10", {}}})
        EXPECT_EQ(ParseNumber<int>(row.text), row.want) << '"' << row.text << '"';

    struct FloatRow {
        const char* text;
        std::optional<double> want;
    };
    // "1e999" is well formed but too large for a double; it must be refused, as "inf" and "nan"
    // are, and not become infinity.
    for (FloatRow row : {FloatRow{"0.5", 0.5}, FloatRow{"-2", -2.0}, FloatRow{"1e3", 1000.0}, FloatRow{".5", 0.5},
                         FloatRow{"inf", {}}, FloatRow{"nan", {}}, FloatRow{"1e999", {}}, FloatRow{"0.5s", {}},
                         FloatRow{"", {}}})
        EXPECT_EQ(ParseNumber<double>(row.text), row.want) << '"' << row.text << '"';
}

// 4294967295 is the largest 32-bit value, and one more must fail instead of wrapping to 0. "-0" is
// refused for its sign alone, although its value would fit.
TEST(NumberText, UnsignedTakesNoSignAndNothingPastItsRange) {
    EXPECT_EQ(ParseNumber<std::uint32_t>("4294967295"), 4294967295u);
    EXPECT_EQ(ParseNumber<std::uint32_t>("4294967296"), std::nullopt);
    EXPECT_EQ(ParseNumber<std::uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(ParseNumber<std::uint32_t>("-0"), std::nullopt);
}

}  // namespace
