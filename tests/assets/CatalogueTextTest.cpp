// The simdjson fast path of the catalogue reader gives exactly what the
// nlohmann reader of record gives: the same entries in the same order, the
// same broken count and first broken key, the same error text when it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/CatalogueText.h"
#include "data/table/JsonText.h"
#include "support/JsonTestSuite.h"

namespace {

namespace fs = std::filesystem;
using CatalogueText::Result;


// Text for failure messages only. A reader that gave no result shows the error passed in, so the
// caller supplies a word of its own for the simdjson reader, which reports no error text.
std::string Describe(const std::optional<Result>& r, const std::string& error) {
    if (!r) return "error: " + error;
    std::string s = "entries=" + std::to_string(r->entries.size()) + " broken=" + std::to_string(r->broken) +
                    " first=\"" + r->firstBroken + "\" notObject=" + (r->notObject ? "1" : "0");
    // Entries are printed in the order they were read, so a difference in order alone shows up in
    // the message too.
    for (const auto& e : r->entries)
        s += "\n  " + e.category + "/" + e.id + ": " + std::to_string(e.modelId) + " [" + e.decri + "] [" + e.path + "]";
    return s;
}

// Both readers over `text`; `fastTaken` tells whether simdjson took it.
testing::AssertionResult SameAsRecord(const std::string& text, bool* fastTaken = nullptr) {
    // Each reader gets its own error string, because the two texts are compared as well as the
    // results.
    std::string recordError, readError;
    const std::optional<Result> record = CatalogueText::ReadWithNlohmann(text, recordError);
    const std::optional<Result> read = CatalogueText::Read(text, readError);
    // An empty result here is a refusal, not a failure: Read must still match the reader of record
    // in that case.
    const std::optional<Result> fast = CatalogueText::ReadWithSimdjson(text);
    // Callers that don't care which reader did the work pass no pointer, as the nesting test does.
    if (fastTaken) *fastTaken = fast.has_value();
    // Two empty optionals compare equal, so when both readers fail it is the error texts that
    // decide. The simdjson result is compared only when there is one.
    if (record != read || recordError != readError || (fast && fast != record))
        return testing::AssertionFailure() << "record: " << Describe(record, recordError)
                                           << "\nread: " << Describe(read, readError)
                                           << "\nsimdjson: " << Describe(fast, "refused");
    return testing::AssertionSuccess();
}

// Wraps inner in depth arrays: Nested(2, "1") gives [[1]], and an empty inner leaves the innermost
// array empty, so Nested(2, "") gives [[]].
std::string Nested(int depth, const std::string& inner) {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Each text of the suite as the whole catalogue and in each place a
// catalogue holds values: a category, an asset, a member.
TEST(CatalogueText, JsonTestSuiteReadsAlikeInEveryPlace) {
    const std::vector<fs::path> files = testsupport::JsonTestSuiteFiles();
    if (files.empty()) GTEST_SKIP() << "the JSON test suite is not beside the clone";
    int accepted = 0, fastTaken = 0;
    for (const fs::path& file : files) {
        // Binary mode keeps the bytes as they are on disk; the suite holds invalid encodings and
        // control characters that must reach the readers unchanged.
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        // An empty file sets the fail bit on buffer, but str() still returns the empty text, which
        // is a case worth reading.
        buffer << in.rdbuf();
        const std::string v = buffer.str();
        // Each file gives four texts. In the last one the same value stands for all three members
        // of an asset, so one text tries its conversion to a number and to strings.
        const std::string places[] = {
            v,
            R"({"c":)" + v + "}",
            R"({"c":{"name":"n","7":)" + v + "}}",
            R"({"c":{"7":{"modelId":)" + v + R"(,"decri":)" + v + R"(,"path":)" + v + "}}}",
        };
        for (const std::string& text : places) {
            // Forty characters are enough to tell the four places apart without printing a whole
            // file on failure.
            SCOPED_TRACE(file.filename().string() + " in " + text.substr(0, 40));
            bool fast = false;
            EXPECT_TRUE(SameAsRecord(text, &fast));
            std::string error;
            // The reader of record decides what counts as accepted, so the share checked after the
            // loop is measured against everything that really parses.
            accepted += CatalogueText::ReadWithNlohmann(text, error).has_value();
            // The flag adds 0 or 1. With 200 accepted texts, the fast path would have to take at
            // least 151 to pass the check below.
            fastTaken += fast;
        }
    }
    // The fast path must carry most of what parses, not hand it all back.
    EXPECT_GT(fastTaken, accepted * 3 / 4) << fastTaken << " of " << accepted;
}

// One catalogue text with the reader expected to handle it. The flag is about the route only; the
// results must agree either way.
struct Case {
    const char* name;
    std::string text;
    bool fast;  // simdjson takes it (else the nlohmann reader does)
};

TEST(CatalogueText, CatalogueShapesReadAlike) {
    // The three enclosing objects use up three levels, so Nested(deep, ...) reaches kMaxDepth
    // exactly. With a limit of 100, deep is 97: the cases below then nest 99, 100 and 101 levels
    // in total.
    const int deep = JsonText::kMaxDepth - 3;  // inside {"c":{"7":{...}}}
    const Case cases[] = {
        {"entries and names",
         R"({"a":{"name":"A","1":{"modelId":1,"decri":"one","path":"Assets/Resources/1.png"}},)"
         R"("b":{"2":{"path":"p2","decri":"two","modelId":2,"extra":true},"name":"B"}})",
         true},
        {"broken entries",
         R"({"a":{"1":{"modelId":1,"decri":"d"},"2":3,"3":[1],"4":{"modelId":4,"decri":"d","path":"p","x":{}},)"
         R"("5":{"modelId":5,"decri":"d","path":"p","x":[]},"6":null,"7":{"modelId":7,"decri":"d","path":"p"}},)"
         R"("b":5,"c":[{"1":{}}],"d":"x","e":{}})",
         true},
        {"name in every form", R"({"a":{"name":{"modelId":1,"decri":"d","path":"p"},"name":[1],"name":2,"name":null}})",
         true},
        {"arrays where objects belong", R"([{"a":{"1":{"modelId":1,"decri":"d","path":"p"}}}])", true},
        {"scalar catalogue", R"("catalogue")", true},
        {"numbers as strings and text as numbers",
         R"({"a":{"1":{"modelId":"11","decri":12,"path":13},"2":{"modelId":"x","decri":"","path":""}}})", true},
        {"floats and odd numbers",
         R"({"a":{"1":{"modelId":7.9,"decri":0.1,"path":1e2},"2":{"modelId":-0,"decri":-0.0,"path":1.5e-7},)"
         R"("3":{"modelId":-7,"decri":18446744073709551615,"path":-9223372036854775808},)"
         R"("4":{"modelId":1E+2,"decri":123456789012345678,"path":1e-400},"5":{"modelId":2147483648,"decri":)"
         R"(3.0e0,"path":-1.5}}})",
         true},
        {"numbers simdjson cannot hold",
         R"({"a":{"1":{"modelId":1,"decri":18446744073709551616,"path":1e400},"2":{"modelId":2,)"
         R"("decri":-9223372036854775809,"path":"p"}}})",
         false},
        {"bools and null", R"({"a":{"1":{"modelId":true,"decri":false,"path":null}}})", true},
        {"repeated keys",
         R"({"a":{"1":{"modelId":1,"decri":"x","decri":"y","path":"p","modelId":2},"1":{"modelId":3,"decri":"d",)"
         R"("path":"q"},"2":{"modelId":[],"modelId":4,"decri":"d","path":"p"},"3":{"modelId":5,"decri":"d",)"
         R"("path":"p","path":{}}},"a":{"1":{"modelId":6,"decri":"d","path":"p"}}})",
         true},
        {"escapes and quotes",
         R"({"\u56fe\u7247":{"n\u0061me":"x","\"8\"":{"modelId":8,"decri":"\u82f9\u679c \ud83c\udf4e \"q\" \\ \/ \b\f\n\r\t",)"
         R"("path":"Assets/Resources/\u0063.txt\u0000"}}})",
         true},
        {"raw unicode", "{\"图片\":{\"name\":\"图片\",\"9\":{\"modelId\":9,\"decri\":\"苹果 🍎\",\"path\":\"p\"}}}", true},
        {"lone surrogates", R"({"a":{"1":{"modelId":1,"decri":"\udc00","path":"\ud800x"}}})", false},
        {"invalid UTF-8", "{\"a\":{\"1\":{\"modelId\":1,\"decri\":\"\xC3\x28\",\"path\":\"p\"}}}", false},
        {"byte-order mark", "\xEF\xBB\xBF{\"a\":{\"1\":{\"modelId\":1,\"decri\":\"d\",\"path\":\"p\"}}}", true},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF{}", false},
        {"deep arrays",
         R"({"c":{"7":{"modelId":7,"decri":"d","path":"p","x":)" + Nested(deep - 1, "1") + "}}}", true},
        // simdjson stops one level short of the limit when objects are open.
        {"arrays at the limit",
         R"({"c":{"7":{"modelId":7,"decri":"d","path":"p","x":)" + Nested(deep, "1") + "}}}", false},
        {"arrays one level too deep",
         R"({"c":{"7":{"modelId":7,"decri":"d","path":"p","x":)" + Nested(deep + 1, "1") + "}}}", false},
        {"deep array in a skipped category", R"({"c":)" + Nested(JsonText::kMaxDepth, "") + "}", false},
        {"trailing text", R"({"a":{}} x)", false},
        {"unclosed", R"({"a":{"1":{"modelId":1)", false},
        {"empty", "", false},
        {"empty object", "{}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool fast = false;
        EXPECT_TRUE(SameAsRecord(c.text, &fast));
        // Checked apart from the results, because Read would still give the right answer if the
        // fast path began refusing a text; only this line would notice. It also catches the
        // opposite, a text taken that should go to the other reader.
        EXPECT_EQ(fast, c.fast);
    }
}

// Deep objects: the record refuses one level past the limit, and so does Read.
TEST(CatalogueText, NestingPastTheLimitFailsWithTheRecordsError) {
    // The two depths on either side of the boundary: the last one accepted and the first one
    // refused.
    for (int depth : {JsonText::kMaxDepth, JsonText::kMaxDepth + 1}) {
        std::string text;
        // Opens one object fewer than depth, since the innermost {} is the last level. A depth of
        // 3 gives {"k":{"k":{}}}, with two closing braces added after the {}.
        for (int i = 0; i < depth - 1; ++i) text += R"({"k":)";
        text += "{}" + std::string(depth - 1, '}');
        SCOPED_TRACE(depth);
        EXPECT_TRUE(SameAsRecord(text));
        std::string error;
        // The comparison above would also pass if both readers were wrong in the same way, so this
        // pins the limit itself: kMaxDepth is read, one more is an error.
        EXPECT_EQ(CatalogueText::Read(text, error).has_value(), depth <= JsonText::kMaxDepth) << error;
    }
}

}  // namespace
