#pragma once
// Valid JSON texts in the manner of the public JSON test suite's "y_"
// parsing cases: escapes, unicode, numbers, nesting, empty containers,
// whitespace and repeated member names. Every reader of JSON text must read
// each of them to the value the JSON library parses from it.
#include <string>
#include <vector>

namespace testsupport {

struct ValidJsonCase {
    std::string name;
    std::string text;
};

// Our own table, always there.
const std::vector<ValidJsonCase>& ValidJsonCases();

// Our table plus every "y_" file of the suite when it lies beside the clone.
std::vector<ValidJsonCase> ValidJsonCasesAndSuite();

}  // namespace testsupport
