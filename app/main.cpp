#include "app/CommandLine.h"
#include "app/HeroReport.h"

#include "app/LevelTour.h"
#include "app/RouteBot.h"
#include "engine/Runtime.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/storage/StorageModule.h"
#include "engine/time/FramePacer.h"
#include "interface/GameTypes.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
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

// Scene files are named relative to the content folder; a path from the repository root (or any
// path to a file inside the content folder) is taken too.
std::string ScenePathInContent(const std::string& given, const std::filesystem::path& contentRoot) {
    std::error_code code;
    if (given.empty() || std::filesystem::is_regular_file(contentRoot / given, code)) return given;
    if (!std::filesystem::is_regular_file(given, code)) return given; // the load will say it is missing
    std::filesystem::path file = std::filesystem::weakly_canonical(given, code);
    std::filesystem::path root = std::filesystem::weakly_canonical(contentRoot, code);
    std::filesystem::path inside = file.lexically_relative(root);
    if (code || inside.empty() || *inside.begin() == "..") return given;
    return inside.generic_string();
}

// The picture of the world as the last frame left it; false (said why) when it cannot be written.
bool WriteScreenshot(engine::RenderModule* render, const std::string& path) {
    if (!render || path.empty()) return true;
    std::string error = render->SaveScreenshot(path);
    if (error.empty()) return true;
    std::fprintf(stderr, "platformer: %s\n", error.c_str());
    return false;
}
bool IsMap(const std::string& scenePath) { return scenePath.ends_with(".tmj"); }

// In the tour: plays the level's map along its route and rewrites its recording, which then
// replays in the tour's own state (the weapons and health the earlier levels left).
bool RecordLevel(engine::Runtime& runtime, int level, std::string& error) {
    const engine::BuildScene* scene = runtime.project.SceneByIndex(level);
    std::vector<RouteStep> steps;
    if (!scene || !RouteBot::LoadMapRoute(runtime.options().contentRoot / scene->path, steps, error)) return false;
    engine::InputRecording recording;
    if (!RouteBot(runtime, std::move(steps)).Run(scene->path, recording, error)) return false;
    const auto out = runtime.options().contentRoot / "recordings" / ("Level" + std::to_string(level) + ".replay.json");
    if (!recording.Save(out, error)) return false;
    std::printf("route: '%s' played to its finale in %llu frames, written to %s\n", scene->path.c_str(),
                static_cast<unsigned long long>(recording.frameCount), out.string().c_str());
    return true;
}

// Plays the map along its own route and writes the run, which then replays without the bot.
int RecordRoute(engine::Runtime& runtime, const std::string& scenePath, const std::string& out) {
    std::vector<RouteStep> steps;
    std::string error;
    bool ok = RouteBot::LoadMapRoute(runtime.options().contentRoot / scenePath, steps, error);
    engine::InputRecording recording;
    runtime.Frame(kHeadlessFrameDelta); // the level's first frame, as the tour runs it before a replay
    if (ok) ok = RouteBot(runtime, std::move(steps)).Run(scenePath, recording, error);
    const std::string hero = HeroReport(runtime);
    runtime.Quit();
    if (!ok) {
        std::fprintf(stderr, "platformer: %s\n", error.c_str());
        if (!hero.empty()) std::fprintf(stderr, "%s\n", hero.c_str());
        // The run so far, to replay and look at where it went wrong.
        std::string ignored;
        if (recording.frameCount > 0 && recording.Save(out + ".failed.json", ignored))
            std::fprintf(stderr, "platformer: the run so far is in %s.failed.json\n", out.c_str());
        return 1;
    }
    if (!recording.Save(out, error)) {
        std::fprintf(stderr, "platformer: %s\n", error.c_str());
        return 1;
    }
    std::printf("route: '%s' played to its finale in %llu frames, written to %s\n", scenePath.c_str(),
                static_cast<unsigned long long>(recording.frameCount), out.c_str());
    return 0;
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
    // A folder asked for by name that cannot be used ends the run: its one line has been logged.
    if (storage && !command.dataDir.empty() && storage->DataPath().empty()) return 1;

    std::string scenePath = ScenePathInContent(command.scene, runtime.options().contentRoot);
    if (scenePath.ends_with(".prefab.json")) {
        std::fprintf(stderr, "platformer: %s: a prefab, not a scene\n", scenePath.c_str());
        return 1;
    }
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
        tour.SetLevelReport([&runtime] { return HeroReport(runtime); });
        if (command.recordRoutes)
            tour.SetLevelPlayer([&runtime](int level, std::string& why) { return RecordLevel(runtime, level, why); });
        bool ok = tour.Run();
        ok = WriteScreenshot(runtime.GetModule<engine::RenderModule>(), command.screenshot) && ok;
        runtime.Quit();
        std::fflush(stdout);
        return ok ? 0 : 1;
    }

    if (!command.recordRoute.empty()) return RecordRoute(runtime, scenePath, command.recordRoute);

    auto* input = runtime.GetModule<engine::InputSystem>();
    if (!command.replay.empty()) {
        engine::InputReplay replay(recording);
        // A map level's recording starts after the level's first frame, aligned, as the route bot
        // made it and the tour plays it.
        if (IsMap(scenePath)) {
            runtime.Frame(kHeadlessFrameDelta);
            RouteBot::AlignStart(runtime, recording.seed);
        }
        while (!runtime.quitRequested() && replay.Step(runtime)) {
        }
        bool shot = WriteScreenshot(runtime.GetModule<engine::RenderModule>(), command.screenshot);
        const std::string hero = HeroReport(runtime);
        runtime.Quit();
        std::printf("replay: scene '%s', %llu frames, state %016llx\n", runtime.scenes.active().name().c_str(),
                    static_cast<unsigned long long>(replay.frame()),
                    static_cast<unsigned long long>(StateDigest(runtime)));
        if (!hero.empty()) std::printf("%s\n", hero.c_str());
        return shot ? 0 : 1;
    }
    if (!command.record.empty() && input) {
        if (IsMap(scenePath)) { // recorded from where a replay of a map level starts
            runtime.Frame(kHeadlessFrameDelta);
            RouteBot::AlignStart(runtime, runtime.options().seed);
        }
        input->StartRecording(scenePath, runtime.options().seed);
    }

    auto* render = runtime.GetModule<engine::RenderModule>();
    if (!command.headless && (!render || render->headless())) {
        std::fprintf(stderr, "platformer: cannot open a window (try --headless)\n");
        return 1;
    }

    // Headless runs step a fixed 1/60 s for a set number of frames; a window runs on the real
    // clock until it is closed (or for --frames N when given).
    int frames = command.frames >= 0 ? command.frames : (command.headless ? kHeadlessDefaultFrames : -1);
    int ran = 0;
    // A window's frames keep to deadlines one display refresh apart, or to the vertical sync where
    // it really holds; a hidden window is not drawn, so it never paces by the sync.
    engine::FramePacer pacer;
    for (; (frames < 0 || ran < frames) && !runtime.quitRequested(); ++ran) {
        float delta = kHeadlessFrameDelta;
        if (!command.headless) {
            pacer.SetFrameRate(runtime.time.targetFrameRate);
            delta = pacer.Wait(render->vsync() && render->windowShown());
        }
        runtime.Frame(delta);
    }
    if (!WriteScreenshot(render, command.screenshot)) return 1;
    const std::string hero = HeroReport(runtime);
    runtime.Quit();
    if (!command.record.empty() && input) {
        if (!input->StopRecording().Save(command.record, error)) {
            std::fprintf(stderr, "platformer: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("%s run: scene '%s', %d frames, %zu objects\n", command.headless ? "headless" : "windowed",
                runtime.scenes.active().name().c_str(), ran, CountObjects(runtime));
    if (!hero.empty()) std::printf("%s\n", hero.c_str());
    return 0;
}
