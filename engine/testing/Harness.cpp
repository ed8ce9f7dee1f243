/*
 * Builds a headless Runtime from the options, then lets a test load scenes and step frames by
 * hand. Frames advance by the configured frameDelta instead of measured time.
 */
#include "engine/testing/Harness.h"

namespace engine::testing {

Harness::Harness(HarnessOptions options) : _options(std::move(options)) {
    RuntimeOptions runtimeOptions;
    runtimeOptions.contentRoot = _options.contentRoot;
    runtimeOptions.headless = true;
    runtimeOptions.seed = _options.seed;
    runtimeOptions.registerTypes = _options.registerTypes;
    runtimeOptions.addModules = _options.addModules;
    runtimeOptions.echoLog = _options.echoLog;
    _runtime = std::make_unique<Runtime>(std::move(runtimeOptions));
    _runtime->log.StartCapture();
}

Harness::~Harness() = default;

std::string Harness::LoadScene(const std::string& path) {
    // Statics such as Time and Tweens resolve through Runtime::Current, so this runtime has to be
    // current before scene loading runs.
    _runtime->MakeCurrent();
    return _runtime->scenes.LoadSceneFile(path);
}

std::string Harness::LoadScene(int buildIndex) {
    _runtime->MakeCurrent();
    const BuildScene* scene = _runtime->project.SceneByIndex(buildIndex);
    if (!scene) return "scene " + std::to_string(buildIndex) + " is not in the build list";
    return _runtime->scenes.LoadSceneFile(scene->path, buildIndex);
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) _runtime->Frame(_options.frameDelta);
}

void Harness::StepSeconds(float seconds) {
    // The microsecond of slack absorbs rounding: 100 frames of 0.01f add up to just under 1.0, and
    // without it one second would take 101.
    double target = _runtime->time.unscaledTime + seconds - 1e-6;
    while (_runtime->time.unscaledTime < target) _runtime->Frame(_options.frameDelta);
}

} // namespace engine::testing
