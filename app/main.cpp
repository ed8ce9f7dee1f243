#include "app/CommandLine.h"

#include "core/flow/LevelTour.h"
#include "engine/Runtime.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/storage/StorageModule.h"
#include "interface/GameTypes.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

namespace {
constexpr float kHeadlessFrameDelta = 1.0f / 60.0f;
constexpr int kHeadlessDefaultFrames = 120;

std::size_t CountObjects(engine::Runtime& runtime) {
    std::size_t count = 0;
    for (engine::Scene* scene : runtime.scenes.loadedScenes()) count += scene->objects().size();
    return count;
}

// A fingerprint of where everything is, so two replays of one recording can be compared.
std::uint64_t StateDigest(engine::Runtime& runtime) {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (engine::Scene* scene : runtime.scenes.loadedScenes()) {
        for (const auto& object : scene->objects()) {
            mix(object->name().data(), object->name().size());
            engine::Vector3 position = object->transform().position();
            mix(&position, sizeof(position));
            bool active = object->activeInHierarchy();
            mix(&active, sizeof(active));
        }
    }
    return hash;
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
    engine::InputRecording recording;
    if (!command.replay.empty()) {
        if (!engine::InputRecording::Load(command.replay, recording, error)) {
            std::fprintf(stderr, "platformer: %s\n", error.c_str());
            return 1;
        }
        command.headless = true;
        if (command.scene.empty()) command.scene = recording.scene;
    }

    if (!command.contentDir.empty()) {
        std::error_code code;
        if (!std::filesystem::is_directory(command.contentDir, code)) {
            std::fprintf(stderr, "platformer: content folder '%s' not found%s%s\n", command.contentDir.c_str(),
                         code ? ": " : "", code ? code.message().c_str() : "");
            return 1;
        }
    }
    engine::RuntimeOptions options;
    options.contentRoot = command.contentDir.empty() ? PLATFORMER_CONTENT_DIR : command.contentDir;
    options.headless = command.headless;
    options.registerTypes = RegisterGameTypes;
    if (!command.replay.empty()) options.seed = recording.seed;
    engine::Runtime runtime(std::move(options));
    if (!runtime.startupError().empty()) {
        std::fprintf(stderr, "platformer: %s\n", runtime.startupError().c_str());
        return 1;
    }
    // Without --data-dir (or PLATFORMER_DATA_DIR) saves go to the per-user folder; headless runs and
    // replays are tests and keep to a temporary folder of their own. So does the tour, windowed too:
    // it clears the checkpoint and the play time, so it never meets the player's saves unless
    // --data-dir names a folder for it.
    auto* storage = runtime.GetModule<engine::StorageModule>();
    if (storage && !command.dataDir.empty()) storage->dataFolder().SetOverride(command.dataDir);
    if (storage && command.tour && command.dataDir.empty()) storage->dataFolder().UsePrivateFolder();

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

    if (command.tour) {
        LevelTour tour(runtime, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
        bool ok = tour.Run();
        runtime.Quit();
        std::fflush(stdout);
        return ok ? 0 : 1;
    }

    auto* input = runtime.GetModule<engine::InputSystem>();
    if (!command.replay.empty()) {
        engine::InputReplay replay(recording);
        while (!runtime.quitRequested() && replay.Step(runtime)) {
        }
        runtime.Quit();
        std::printf("replay: scene '%s', %llu frames, state %016llx\n", runtime.scenes.active().name().c_str(),
                    static_cast<unsigned long long>(replay.frame()),
                    static_cast<unsigned long long>(StateDigest(runtime)));
        return 0;
    }
    if (!command.record.empty() && input) input->StartRecording(scenePath, runtime.options().seed);

    auto* render = runtime.GetModule<engine::RenderModule>();
    if (!command.headless && (!render || render->headless())) {
        std::fprintf(stderr, "platformer: cannot open a window (try --headless)\n");
        return 1;
    }

    // Headless runs step a fixed 1/60 s for a set number of frames; a window runs on the real
    // clock until it is closed (or for --frames N when given).
    int frames = command.frames >= 0 ? command.frames : (command.headless ? kHeadlessDefaultFrames : -1);
    int ran = 0;
    auto last = std::chrono::steady_clock::now();
    for (; (frames < 0 || ran < frames) && !runtime.quitRequested(); ++ran) {
        float delta = kHeadlessFrameDelta;
        if (!command.headless) {
            // At most one frame per display refresh even where the driver has no vertical sync.
            std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
            auto now = std::chrono::steady_clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        runtime.Frame(delta);
    }
    // The picture of the world as the last frame left it.
    if (render && !command.screenshot.empty()) {
        std::string shotError = render->SaveScreenshot(command.screenshot);
        if (!shotError.empty()) {
            std::fprintf(stderr, "platformer: %s\n", shotError.c_str());
            return 1;
        }
    }
    runtime.Quit();
    if (!command.record.empty() && input) {
        if (!input->StopRecording().Save(command.record, error)) {
            std::fprintf(stderr, "platformer: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("%s run: scene '%s', %d frames, %zu objects\n", command.headless ? "headless" : "windowed",
                runtime.scenes.active().name().c_str(), ran, CountObjects(runtime));
    return 0;
}
