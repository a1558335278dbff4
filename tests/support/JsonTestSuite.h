#pragma once

#include <filesystem>
#include <vector>

namespace testsupport {

// The public JSON test suite's parsing and transform cases beside the
// clone, sorted; empty when the suite is not there.
std::vector<std::filesystem::path> JsonTestSuiteFiles();

}  // namespace testsupport
