#pragma once
// Script commands for the parent center's scenarios:
//   answer-gate [wrong]   reads the sum from the dump and types its answer
//                         (or a wrong one) on the gate's keypad, then confirms
//   type-gate KEYS        taps gate keys: digits, x (delete), y (confirm)
//   expect-gate-typed T   the answer field shows T ("" for empty)
#include <filesystem>
#include <string>

#include "app/ScriptRunner.h"

namespace e2e {

void AddParentCommands(app::ScriptRunner& runner);

// tests/e2e/parent/NAME.txt: scripts that need the commands above, so the
// shipped program does not run them on its own.
std::filesystem::path ParentScriptPath(const std::string& name);

}  // namespace e2e
