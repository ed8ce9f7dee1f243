#pragma once

#include <optional>
#include <string>
#include <vector>

// What the player or a script asked for on the command line.
struct CommandLine {
    bool headless = false;
    int frames = -1;        // -1: run until quit (headless default: 120)
    std::string contentDir; // default: the content folder of the build
    std::string scene;      // a scene file instead of build index 0
    std::string dataDir;
    std::string screenshot;
    std::string replay;        // play a recorded run back, headless
    std::string record;        // write this run's device events for --replay
    std::string recordRoute;   // play the --scene map along its Route layer and write the run here
    bool recordRoutes = false; // the tour, each map level played along its route and its recording rewritten
    bool tour = false;         // the scripted run through the level flow (headless default)
    std::string tourPart;      // --tour-part act1|act2|act3|challenges: one part, from the saves before it
    std::string actSaves;      // --write-act-saves DIR: the tour copies the saves there at each act's end
    bool help = false;

    // Empty on success, else what is wrong.
    static std::string Parse(const std::vector<std::string>& args, CommandLine& out);
    static const char* Usage();
};
