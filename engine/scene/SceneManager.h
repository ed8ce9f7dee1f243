#pragma once

#include "engine/object/Callback.h"
#include "engine/scene/AsyncOperation.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Runtime;
class Scene;
class SceneBuilder;

// The loaded scene, the scene of objects kept across loads, and scene changes by build index.
// A load asked for during a frame happens at its end; an asynchronous one builds a few objects
// each frame and reports its progress.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    Scene& active() const { return *_active; }
    Scene& persistent() const { return *_persistent; }
    std::array<Scene*, 2> loadedScenes() const { return {_active.get(), _persistent.get()}; }

    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    bool loading() const { return _pendingIndex >= 0 || _async != nullptr; }

    // Loads a scene file now, outside the frame: for the start-up scene, tests and tools.
    // Empty string on success, else the error (the current scene stays).
    std::string LoadSceneFile(const std::string& path, int buildIndex = -1);

    // Keeps a root object (and its children) across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // End of frame: performs the pending load and advances the asynchronous one.
    void ProcessEndOfFrame();

    // The new scene's objects are in place, the old scene's gone, and none of the new ones has woken.
    Callback<Scene&> sceneWaking;
    Callback<Scene&> sceneLoaded;
    // Build index (or -1) and the reason, when a scene could not be loaded.
    Callback<int, const std::string&> sceneLoadFailed;

private:
    struct AsyncLoad;
    std::string Activate(std::unique_ptr<SceneBuilder> builder, int buildIndex, const std::string& path);
    void Fail(int buildIndex, const std::string& reason);
    void StepAsync();

    Runtime& _runtime;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    int _pendingIndex = -1;
    std::unique_ptr<AsyncLoad> _async;
};

} // namespace engine
