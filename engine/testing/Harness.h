#pragma once

#include "engine/Runtime.h"

#include <memory>
#include <string>

namespace engine::testing {

struct HarnessOptions {
    std::filesystem::path contentRoot;
    std::function<void(TypeRegistry&)> registerTypes;
    std::function<void(Runtime&)> addModules;
    std::uint32_t seed = 12345;
    float frameDelta = 1.0f / 60.0f;
    bool echoLog = false;
};

// A headless world for tests: built from a scene file or from code, stepped frame by frame with
// a fixed delta, with its log captured.
class Harness {
public:
    explicit Harness(HarnessOptions options);
    ~Harness();

    Runtime& runtime() { return *_runtime; }
    const LogSink& log() const { return _runtime->log; }
    bool LogContains(std::string_view text) const { return _runtime->log.Contains(text); }

    // Loads a scene file (relative to the content root) or a build-list scene at once.
    std::string LoadScene(const std::string& path);
    std::string LoadScene(int buildIndex);

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(float seconds);
    float frameDelta() const { return _options.frameDelta; }

    GameObject* Find(std::string_view name) const { return _runtime->Find(name); }
    template <class T> T* Find(std::string_view name) const {
        GameObject* object = Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    GameObject& Create(std::string name) { return _runtime->CreateGameObject(std::move(name)); }

private:
    HarnessOptions _options;
    std::unique_ptr<Runtime> _runtime;
};

} // namespace engine::testing
