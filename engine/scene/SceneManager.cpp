/*
 * Replaces the running scene only after its successor has been built completely. LoadScene records
 * an index and LoadSceneAsync a builder; ProcessEndOfFrame acts on them at the end of a frame, the
 * direct request first. Both routes end in Activate, which swaps `_active` and leaves
 * `_persistent` alone. Requests that fail go through Fail to the log and `sceneLoadFailed`, while
 * LoadSceneFile returns its error to the caller.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"

#include <algorithm>

namespace engine {

namespace {
// Objects built per frame by an asynchronous load.
constexpr std::size_t kAsyncBudget = 32;
// Progress as reported: the build fills 0..0.9, activation the rest.
constexpr float kReadyProgress = 0.9f;
} // namespace

// `parsed` says that parsing was tried, not that it worked. The caller shares `operation`, so it
// can outlive this struct.
struct SceneManager::AsyncLoad {
    std::shared_ptr<AsyncOperation> operation;
    std::unique_ptr<SceneBuilder> builder;
    int buildIndex;
    std::string path;
    bool parsed = false;
    bool built = false;
};

SceneManager::SceneManager(Runtime& runtime)
    : _runtime(runtime), _active(std::make_unique<Scene>(-1, "Untitled", "")),
      _persistent(std::make_unique<Scene>(-1, "DontDestroyOnLoad", "")) {}

SceneManager::~SceneManager() = default;

void SceneManager::LoadScene(int buildIndex) {
    if (!_runtime.project.SceneByIndex(buildIndex)) {
        Fail(buildIndex, "Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    // The last request of a frame wins.
    _pendingIndex = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    const BuildScene* scene = _runtime.project.SceneByName(name);
    if (!scene) {
        Fail(-1, "Scene '" + name + "' is not in the build list");
        return;
    }
    _pendingIndex = scene->index;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    const BuildScene* scene = _runtime.project.SceneByIndex(buildIndex);
    if (!scene) {
        operation->_failed = true;
        operation->_done = true;
        Fail(buildIndex, "Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return operation;
    }
    // A newer request drops the one in progress, with the objects its builder holds.
    _async = std::make_unique<AsyncLoad>();
    _async->operation = operation;
    _async->builder = std::make_unique<SceneBuilder>(_runtime, scene->path);
    _async->buildIndex = buildIndex;
    _async->path = scene->path;
    return operation;
}

void SceneManager::Fail(int buildIndex, const std::string& reason) {
    Log::Error(reason);
    sceneLoadFailed.Invoke(buildIndex, reason);
}

std::string SceneManager::LoadSceneFile(const std::string& path, int buildIndex) {
    auto builder = std::make_unique<SceneBuilder>(_runtime, path);
    if (!builder->Parse() || !builder->BuildAll()) return builder->error();
    return Activate(std::move(builder), buildIndex, path);
}

std::string SceneManager::Activate(std::unique_ptr<SceneBuilder> builder, int buildIndex, const std::string& path) {
    // Tear the old scene down first, as a whole, then bring the new one to life.
    for (auto& module : _runtime.modules()) module->SceneUnloading(_runtime, *_active);
    // The modules were told first, while the old objects still existed. Those in `_persistent` are
    // not listed here and survive.
    _runtime.lifecycle.DestroyImmediate(_active->GetRootGameObjects());
    const BuildScene* entry = _runtime.project.SceneByIndex(buildIndex);
    // Two stem() calls strip two extensions: "maps/cave.scene.json" becomes "cave".
    std::string name = entry ? entry->name : std::filesystem::path(path).stem().stem().string();
    _active = std::make_unique<Scene>(buildIndex, name, path);
    std::vector<GameObject*> objects;
    // All objects are in the scene before any wakes, so one can find another.
    for (auto& object : builder->TakeObjects()) objects.push_back(&_active->Add(std::move(object)));
    sceneWaking.Invoke(*_active);
    _runtime.lifecycle.JoinScene(objects);
    for (auto& module : _runtime.modules()) module->SceneLoaded(_runtime, *_active);
    sceneLoaded.Invoke(*_active);
    return {};
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.scene() == _persistent.get()) return;
    if (object.transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.name());
        return;
    }
    Scene* from = object.scene();
    if (!from) return;
    std::vector<GameObject*> tree{&object};
    // Indexes, not iterators, because the list grows while it is walked. The scene owns children
    // apart from their parents, so a child not moved would stay with the old scene.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (std::size_t c = 0; c < tree[i]->ChildCount(); ++c) tree.push_back(&tree[i]->ChildAt(c));
    }
    for (GameObject* o : tree) {
        auto owned = from->Release(*o);
        if (owned) _persistent->Add(std::move(owned));
    }
}

// With 40 entries, the first call parses (0.1), the second builds 32 (0.1 + 0.8 * 0.8 = 0.74), the
// third builds 8 (0.9) and the fourth activates. A failure is reported in the call where it
// occurs.
void SceneManager::StepAsync() {
    AsyncLoad& load = *_async;
    if (!load.parsed) {
        load.parsed = true;
        if (!load.builder->Parse()) {
            load.operation->_failed = true;
        } else {
            load.operation->_progress = 0.1f;
            return;
        }
    }
    if (!load.operation->_failed && !load.built) {
        load.built = load.builder->Step(kAsyncBudget);
        if (load.builder->failed()) {
            load.operation->_failed = true;
        } else {
            load.operation->_progress = 0.1f + (kReadyProgress - 0.1f) * load.builder->progress();
            if (!load.built) return;
            load.operation->_progress = kReadyProgress;
            return; // activation comes no earlier than the next frame, as a real load would
        }
    }
    // `load` refers into `_async`, so what is needed after the reset is taken out first.
    auto operation = load.operation;
    if (operation->_failed) {
        std::string reason = load.builder->error();
        int index = load.buildIndex;
        // Cleared before the callbacks, so a load started by a handler is not wiped here.
        _async.reset();
        operation->_done = true;
        Fail(index, reason);
        operation->completed.Invoke(*operation);
        return;
    }
    // The finished objects wait in the builder, at 0.9, until the caller allows activation.
    if (!operation->allowSceneActivation) return;
    auto builder = std::move(load.builder);
    int index = load.buildIndex;
    std::string path = load.path;
    // Cleared before Activate, since a waking object may ask for another load.
    _async.reset();
    Activate(std::move(builder), index, path);
    operation->_progress = 1.0f;
    operation->_done = true;
    operation->completed.Invoke(*operation);
}

void SceneManager::ProcessEndOfFrame() {
    if (_pendingIndex >= 0) {
        int index = _pendingIndex;
        // Cleared first, so a LoadScene called while the new scene wakes is kept for the next end
        // of frame.
        _pendingIndex = -1;
        const BuildScene* scene = _runtime.project.SceneByIndex(index);
        std::string error = scene ? LoadSceneFile(scene->path, index) : "not in the build list";
        if (!error.empty()) Fail(index, "Scene " + std::to_string(index) + " could not be loaded: " + error);
        _async.reset(); // a direct load replaces any asynchronous one
        return;
    }
    if (_async) StepAsync();
}

} // namespace engine
