/*
 * Turns the argument list into a CommandLine struct in one left-to-right pass, then settles what
 * options imply for one another once all are known. The first problem ends the parse and comes
 * back as a message, while an empty string means success. Some options also switch on others, so
 * callers read the resulting flags rather than the raw arguments.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {
bool ParseInt(const std::string& text, int& out) {
    // The whole text must be a number: "12x" stops at the x and fails, as do empty and overflowing
    // input. "-5" parses but is refused, which keeps the default of -1 free to mean that no frame
    // count was given.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}
} // namespace

const char* CommandLine::Usage() {
    return "usage: platformer [--headless] [--frames N] [--content DIR] [--scene FILE] [--data-dir DIR]\n"
           "                  [--screenshot OUT.png] [--replay FILE] [--record FILE] [--tour]\n"
           "                  [--record-route OUT.replay.json] (with --scene MAP.tmj) [--record-routes]\n"
           "                  [--tour-part act1|act2|act3|challenges] [--write-act-saves DIR]\n"
           "A headless run with none of --frames, --scene, --replay, --record tours the level flow.\n";
}

std::string CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advances the loop's own index, so the value is not read again as an option. The next
        // argument is taken as it stands, even if it begins with "--".
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--tour") {
            out.tour = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text) || !ParseInt(text, out.frames)) return "--frames needs a whole number";
        } else if (arg == "--content") {
            if (!value(out.contentDir)) return "--content needs a folder";
        } else if (arg == "--scene") {
            if (!value(out.scene) || out.scene.empty()) return "--scene needs a scene file";
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir) || out.dataDir.empty()) return "--data-dir needs a folder";
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot)) return "--screenshot needs a file name";
        } else if (arg == "--replay") {
            if (!value(out.replay)) return "--replay needs a file";
        } else if (arg == "--record") {
            if (!value(out.record)) return "--record needs a file";
        } else if (arg == "--record-routes") {
            out.recordRoutes = true;
            out.tour = true;
            out.headless = true;
        } else if (arg == "--tour-part") {
            if (!value(out.tourPart) || (out.tourPart != "act1" && out.tourPart != "act2" && out.tourPart != "act3" &&
                                         out.tourPart != "challenges"))
                return "--tour-part needs act1, act2, act3 or challenges";
            out.tour = true;
            out.headless = true;
        } else if (arg == "--write-act-saves") {
            if (!value(out.actSaves) || out.actSaves.empty()) return "--write-act-saves needs a folder";
            out.tour = true;
        } else if (arg == "--record-route") {
            if (!value(out.recordRoute)) return "--record-route needs a file";
        } else {
            return "unknown option '" + arg + "'";
        }
    }
    // Checked after the loop so that --scene may come before or after --record-route.
    if (!out.recordRoute.empty()) {
        if (out.scene.empty()) return "--record-route needs --scene with the map to play";
        out.headless = true;
    }
    // Must follow the block above, which can set headless. "--headless" alone becomes a tour;
    // "--headless --frames 0" does not, since 0 is a given count.
    if (out.headless && out.frames < 0 && out.scene.empty() && out.replay.empty() && out.record.empty())
        out.tour = true;
    return {};
}
