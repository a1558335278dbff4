#pragma once
// Runs a helper program (espeak-ng) directly, without a shell: the
// arguments go to the program as they are, so names with spaces or quotes
// in a table can never change the command.
#include <string>
#include <vector>

namespace assetgen {

struct ProcessResult {
  int exitCode = -1;
  std::string out;  // everything the program wrote to stdout
  std::string err;  // everything it wrote to stderr
};

// Starts argv[0] (looked up in PATH), feeds `input` to its stdin, and waits.
// Throws only when the program cannot be started at all.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input = {});

}  // namespace assetgen
