/*
 * Turns the command line into options and hands them to the application, whose result becomes the
 * exit code. A command line that does not parse prints the usage to stderr and exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "acorn-playroom: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options->version) {
        std::printf("AcornPlayroom %s\n", ACORN_VERSION);
        return 0;
    }
    app::App application(std::move(*parsed.options));
    return application.Run();
}
