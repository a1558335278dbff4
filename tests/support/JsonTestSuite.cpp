/*
 * Gathers the suite's files from two folders and sorts the full paths, because directory iteration
 * has no set order.
 */
#include "support/JsonTestSuite.h"

#include <algorithm>
#include <system_error>

namespace testsupport {

std::vector<std::filesystem::path> JsonTestSuiteFiles() {
    const auto corpus = std::filesystem::path(ACORN_SOURCE_DIR) / ".." / "shared" / "corpus" / "jsontestsuite";
    std::vector<std::filesystem::path> files;
    for (const char* dir : {"test_parsing", "test_transform"}) {
        std::error_code ec;
        // With the error code, a folder that is absent yields an empty range instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(corpus / dir, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace testsupport
