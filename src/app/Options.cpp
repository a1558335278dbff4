/*
 * Turns the argument list into either a filled Options or one error message. ParseOptions walks
 * the arguments once from the left: a switch sets its flag, and an option with a value also
 * consumes the argument after it. The first problem ends the walk and drops everything gathered so
 * far. Numbers go through ParseNumber, so spaces and trailing letters are refused. Help and
 * version are only recorded as flags here; acting on them is left to the caller.
 */
#include "app/Options.h"

#include "app/NumberText.h"

namespace app {
namespace {

// Writes to `out` only on success; text that does not fit an int, such as 2147483648, is refused
// like any other non-number.
bool ParseInt(const std::string& s, int& out) {
    auto v = ParseNumber<int>(s);
    if (v) out = *v;
    return v.has_value();
}

// For "1280x720" the x is at index 4, which leaves "1280" and "720". "1280x" fails because its
// second half is empty. Both limits are inclusive, so 160x90 and 16384x16384 pass. `w` and `h` may
// already be changed when this returns false, which does no harm as ParseOptions then gives up the
// whole result.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    return ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w >= 160 && h >= 90 && w <= 16384 &&
           h <= 16384;
}

}  // namespace

// Nothing ties this text to ParseOptions: a new option or a changed default has to be written in
// both places.
std::string Usage() {
    return "usage: acorn-playroom [options]\n"
           "  --fullscreen            start in full screen (F11 toggles)\n"
           "  --window WxH            window size in pixels (default 1280x720)\n"
           "  --headless              no window and no sound device\n"
           "  --frames N              stop after N frames\n"
           "  --virtual-time          every frame advances exactly one frame period, no sleeping\n"
           "  --clock \"YYYY-MM-DD HH:MM:SS\"  set the wall clock; it then advances with game time\n"
           "  --boot \"ID SECONDS\"    set the boot id and boot clock; it then advances with game time\n"
           "  --data-dir DIR          saved data folder (default $XDG_DATA_HOME/acorn-playroom)\n"
           "  --resources DIR         resources folder (default: found beside the program)\n"
           "  --renderer auto|gl|software  auto (default) drops a GL driver that rasterises in software\n"
           "  --script FILE|-         run an automation script; - reads commands from standard input\n"
           "  --seed N                seed every random draw (0 to 4294967295), so a run repeats\n"
           "  --gallery               show the widget gallery\n"
           "  --help                  this text\n"
           "  --version               the version\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    o.engine.requireResources = true;
    o.engine.title = "Acorn Playroom";
    auto fail = [](std::string msg) { return ParseResult{std::nullopt, std::move(msg)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that begins with a dash, which is what
        // lets "--script -" work. Moving `i` here keeps the loop from reading the value again as
        // an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // The walk goes on after this, so a bad option later in the line still gives an error
            // instead of the help.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--fullscreen") {
            o.engine.fullscreen = true;
        } else if (a == "--headless") {
            o.engine.headless = true;
        } else if (a == "--virtual-time") {
            o.engine.virtualTime = true;
        } else if (a == "--gallery") {
            o.gallery = true;
        } else if (a == "--window") {
            if (!value(v) || !ParseSize(v, o.engine.width, o.engine.height))
                return fail("--window needs WxH, for example 1280x720");
        } else if (a == "--frames") {
            // Zero is accepted but a negative count is not, so the -1 that means "run until quit"
            // comes only from leaving the option out.
            if (!value(v) || !ParseInt(v, o.frames) || o.frames < 0) return fail("--frames needs a count");
        } else if (a == "--clock") {
            if (!value(v)) return fail("--clock needs \"YYYY-MM-DD HH:MM:SS\"");
            auto t = engine::LocalDateTime::Parse(v);
            if (!t) return fail("--clock: not a date and time: " + v);
            o.engine.wallClock = *t;
        } else if (a == "--boot") {
            if (!value(v)) return fail("--boot needs \"ID SECONDS\"");
            auto b = engine::BootTime::Parse(v);
            if (!b) return fail("--boot: not a boot id and seconds: " + v);
            o.engine.bootClock = *b;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.engine.dataDir = v;
        } else if (a == "--resources") {
            if (!value(v) || v.empty()) return fail("--resources needs a folder");
            o.engine.resourcesDir = v;
        } else if (a == "--script") {
            // An empty name is refused because an empty `script` means no script at all to App and
            // RunGuard.
            if (!value(v) || v.empty()) return fail("--script needs a file, or - for standard input");
            o.script = v;
        } else if (a == "--seed") {
            // Stays empty both when the value is missing and when it is not a number in range, so
            // one message covers both; 4294967296 is already too large.
            std::optional<std::uint32_t> seed;
            if (value(v)) seed = ParseNumber<std::uint32_t>(v);
            if (!seed) return fail("--seed needs a number from 0 to 4294967295");
            o.seed = seed;
        } else if (a == "--renderer") {
            if (!value(v)) return fail("--renderer needs auto, gl or software");
            if (v == "auto") o.engine.renderer = engine::RendererKind::Auto;
            else if (v == "gl") o.engine.renderer = engine::RendererKind::Gl;
            else if (v == "software") o.engine.renderer = engine::RendererKind::Software;
            else return fail("--renderer: unknown renderer " + v);
        } else {
            // Options are compared as whole words, so a stray file name or a form like
            // "--frames=5" ends here too.
            return fail("unknown option: " + a);
        }
    }
    return ParseResult{o, {}};
}

}  // namespace app
