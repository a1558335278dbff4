#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace app {

struct Options {
    engine::EngineOptions engine;
    int frames = -1;  // stop after this many frames (-1: run until quit)
    std::string script;  // "-": read the commands from standard input as they arrive
    std::optional<std::uint32_t> seed;  // every random draw of the run; drawn when not given
    bool gallery = false;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    std::optional<Options> options;  // empty on a bad command line
    std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
