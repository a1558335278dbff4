/*
 * Supplies named, valid JSON texts from two sources: a table built into the program and the files
 * of the public suite. The second function starts from a copy of the table and appends what it
 * finds on disk, so without the suite its callers still get the built-in rows.
 */
#include "support/ValidJsonCases.h"

#include <fstream>
#include <sstream>

#include "support/JsonTestSuite.h"

namespace testsupport {

const std::vector<ValidJsonCase>& ValidJsonCases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. Most rows are raw strings, which leave backslashes for the JSON reader:
    // escape_backslash_before_u holds an escaped backslash followed by the plain text u0041 and
    // must not turn into the letter A. Rows with real line breaks, tabs or raw UTF-8 bytes are
    // ordinary literals, where a JSON escape needs a doubled backslash.
    static const std::vector<ValidJsonCase> cases = {
        // escapes
        {"escape_quote", R"(["a\"b"])"},
        {"escape_quote_as_unicode", R"(["a\u0022b"])"},
        {"escape_backslash", R"(["a\\b"])"},
        {"escape_backslash_as_unicode", R"(["\u005C"])"},
        {"escape_backslash_before_u", R"(["\\u0041"])"},
        {"escape_all_short", R"(["\"\\\/\b\f\n\r\t"])"},
        {"escape_newline_in_member", R"({"1":{"str_desc_cn":"line\nbreak"}})"},
        {"escape_in_key", R"({"a\"b\\c":"d"})"},
        {"escape_null", R"(["\u0000"])"},
        {"escape_null_in_key", R"({"foo\u0000bar": 42})"},
        {"escape_double_backslash_then_quote", R"(["\\\""])"},
        {"escape_solidus", R"(["\/"])"},
        // unicode
        {"unicode_cjk_escaped", R"(["\u82f9\u679c"])"},
        {"unicode_cjk_raw", "[\"\xE8\x8B\xB9\xE6\x9E\x9C\"]"},
        {"unicode_surrogate_pair", R"(["\ud83c\udf4e"])"},
        {"unicode_last_surrogates", R"(["\uDBFF\uDFFF"])"},
        {"unicode_noncharacter", R"(["\uFFFF"])"},
        {"unicode_line_separators", R"(["\u2028\u2029"])"},
        {"unicode_upper_hex", R"(["\u00E9\u00e9"])"},
        {"unicode_raw_emoji", "[\"\xF0\x9F\x8D\x8E\"]"},
        {"unicode_raw_delete", "[\"\x7F\"]"},
        {"string_comment_like", R"(["a/*b*/c/*d//e"])"},
        {"string_space", R"(" ")"},
        // numbers
        {"number_zero", "[0]"},
        {"number_negative_zero", "[-0]"},
        {"number_negative_zero_real", "[-0.0]"},
        {"number_negative_one", "[-1]"},
        {"number_real_capital_e", "[1E22]"},
        {"number_real_exponent_plus", "[1.5e+3]"},
        {"number_real_negative_exponent", "[1e-2]"},
        {"number_fraction_exponent", "[0.1e1]"},
        {"number_exponent_no_fraction", "[20e1]"},
        {"number_int_max", "[9223372036854775807]"},
        {"number_int_min", "[-9223372036854775808]"},
        {"number_unsigned_max", "[18446744073709551615]"},
        {"number_bigger_than_any_int", "[123456789012345678901234567890]"},
        {"number_double_max", "[1.7976931348623157e308]"},
        {"number_double_min", "[5e-324]"},
        {"number_close_to_zero", "[-0.000000000000000000000000000000000000000000000000000000000000000000000000000001]"},
        {"number_top_level", "42"},
        {"number_cells", R"({"1":{"int_id":12,"float_scale":150,"long_pic":30100001}})"},
        // literals and top-level scalars
        {"literals", "[true,false,null]"},
        {"top_level_string", R"("asd")"},
        {"top_level_true", "true"},
        {"top_level_null", "null"},
        // nesting
        {"nested_arrays", "[[[[[[[[[[[]]]]]]]]]]]"},
        {"nested_objects", R"({"a":{"b":{"c":[1,{"d":null}]}}})"},
        {"nested_200_deep", std::string(200, '[') + std::string(200, ']')},
        {"object_in_array", R"([{"a":1},{"b":[2,3]}])"},
        {"member_order", R"({"z":1,"a":2,"m":3,"b":4})"},
        // empty containers and names
        {"empty_object", "{}"},
        {"empty_array", "[]"},
        {"empty_object_in_array", "[{}]"},
        {"empty_name", R"({"":0})"},
        {"empty_name_empty_object", R"({"":{}})"},
        {"empty_string", R"([""])"},
        // whitespace
        {"whitespace_around", " \t\r\n[ 1 , \n 2 ]\r\n "},
        {"whitespace_in_object", "{ \"a\" :\t1 ,\r\n\"b\"\n:\n[ ] }"},
        {"whitespace_trailing_newline", "[\"a\"]\n"},
        {"whitespace_crlf_rows", "{\r\n\"1\":{\r\n\"int_id\":1,\r\n\"str_desc_cn\":\"\\u82f9\"\r\n}\r\n}\r\n"},
        // repeated names: one member, at the first one's place, with the last value
        {"duplicated_key", R"({"a":"b","a":"c"})"},
        {"duplicated_key_and_value", R"({"a":"b","a":"b"})"},
        {"duplicated_key_between", R"({"a":1,"b":2,"a":3})"},
    };
    return cases;
}

std::vector<ValidJsonCase> ValidJsonCasesAndSuite() {
    // A copy, so appending leaves the shared table as it was.
    std::vector<ValidJsonCase> all = ValidJsonCases();
    for (const std::filesystem::path& file : JsonTestSuiteFiles()) {
        const std::string name = file.filename().string();
        // In the suite's naming, y_ marks texts a parser must accept, n_ those it must reject and
        // i_ those left to the parser. The folder is checked too because the file list also covers
        // test_transform.
        if (!name.starts_with("y_") || file.parent_path().filename() != "test_parsing") continue;
        // Binary mode keeps line endings and odd bytes exactly as stored, which matters where
        // whitespace or encoding is the point of the case.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        // Copies the whole file in one go, whatever bytes it holds.
        text << in.rdbuf();
        all.push_back({name, text.str()});
    }
    return all;
}

}  // namespace testsupport
