// Plays a boss arena alone, headless, with the boss fight bot (app/BossFightBot) and writes the keys
// it pressed as an input recording:
//   bossbot CONTENT_DIR SCENE OUT.replay.json [MAX_SECONDS]
// The committed recordings are made inside the tour (scripts/record-levels.sh), so that each fight
// starts with what the levels before it leave the hero; this tries a fight out on its own.
#include "app/BossFightBot.h"
#include "engine/Runtime.h"
#include "engine/input/InputRecording.h"
#include "interface/GameTypes.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bossbot CONTENT_DIR SCENE OUT.replay.json [MAX_SECONDS]\n");
        return 2;
    }
    const float maxSeconds = argc > 4 ? std::strtof(argv[4], nullptr) : 240.0f;
    engine::RuntimeOptions options;
    options.contentRoot = argv[1];
    options.headless = true;
    options.registerTypes = RegisterGameTypes;
    engine::Runtime runtime(std::move(options));
    if (!runtime.startupError().empty()) {
        std::fprintf(stderr, "bossbot: %s\n", runtime.startupError().c_str());
        return 1;
    }
    std::string error = runtime.scenes.LoadSceneFile(argv[2], -1);
    if (!error.empty()) {
        std::fprintf(stderr, "bossbot: %s\n", error.c_str());
        return 1;
    }
    runtime.Frame(1.0f / 60.0f); // the arena's first frame, as the tour runs it before a replay
    engine::InputRecording recording;
    const bool ended = BossFightBot(runtime).Run(argv[2], recording, error, maxSeconds);
    std::printf("bossbot: %s\n", ended ? "level end reached" : error.c_str());
    std::string saveError;
    if (!recording.Save(argv[3], saveError)) {
        std::fprintf(stderr, "bossbot: %s\n", saveError.c_str());
        return 1;
    }
    return ended ? 0 : 1;
}
