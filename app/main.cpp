#include "app/CommandLine.h"

#include "engine/Runtime.h"
#include "engine/storage/StorageModule.h"
#include "interface/GameTypes.h"

#include <cstdio>
#include <vector>

namespace {
constexpr float kHeadlessFrameDelta = 1.0f / 60.0f;
constexpr int kHeadlessDefaultFrames = 120;

std::size_t CountObjects(engine::Runtime& runtime) {
    std::size_t count = 0;
    for (engine::Scene* scene : runtime.scenes.loadedScenes()) count += scene->objects().size();
    return count;
}
} // namespace

int main(int argc, char** argv) {
    CommandLine command;
    std::string error = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), command);
    if (!error.empty()) {
        std::fprintf(stderr, "platformer: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (command.help) {
        std::printf("%s", CommandLine::Usage());
        return 0;
    }
    const bool askedHeadless = command.headless;
    if (!command.headless) {
        std::printf("This build has no window yet: running headless.\n");
        command.headless = true;
    }

    engine::RuntimeOptions options;
    options.contentRoot = command.contentDir.empty() ? PLATFORMER_CONTENT_DIR : command.contentDir;
    options.headless = command.headless;
    options.registerTypes = RegisterGameTypes;
    engine::Runtime runtime(std::move(options));
    if (!runtime.startupError().empty()) {
        std::fprintf(stderr, "platformer: %s\n", runtime.startupError().c_str());
        return 1;
    }
    if (auto* storage = runtime.GetModule<engine::StorageModule>()) {
        if (!command.dataDir.empty()) storage->dataFolder().SetOverride(command.dataDir);
        // A player's run keeps its saves even while the game draws nothing.
        if (!askedHeadless) storage->dataFolder().UseUserFolder();
    }

    std::string scenePath = command.scene;
    int buildIndex = -1;
    if (scenePath.empty()) {
        const engine::BuildScene* first = runtime.project.SceneByIndex(0);
        if (!first) {
            std::fprintf(stderr, "platformer: the build list has no scene 0\n");
            return 1;
        }
        scenePath = first->path;
        buildIndex = 0;
    }
    error = runtime.scenes.LoadSceneFile(scenePath, buildIndex);
    if (!error.empty()) {
        std::fprintf(stderr, "platformer: %s\n", error.c_str());
        return 1;
    }

    int frames = command.frames >= 0 ? command.frames : kHeadlessDefaultFrames;
    int ran = 0;
    for (; ran < frames && !runtime.quitRequested(); ++ran) runtime.Frame(kHeadlessFrameDelta);
    runtime.Quit();
    std::printf("headless run: scene '%s', %d frames, %zu objects\n", runtime.scenes.active().name().c_str(), ran,
                CountObjects(runtime));
    return 0;
}
