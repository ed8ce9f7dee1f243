#pragma once

#include "engine/EngineModule.h"
#include "engine/asset/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/InvokeScheduler.h"
#include "engine/object/RoutineScheduler.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Random.h"
#include "engine/time/TimeState.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Prefab;
class Transform;

struct RuntimeOptions {
    std::filesystem::path contentRoot;
    bool headless = true;
    std::uint32_t seed = 12345;
    // Registers the game's component and asset types (the engine never names them itself).
    std::function<void(TypeRegistry&)> registerTypes;
    // Adds platform modules (physics, input, rendering, audio) before the first frame.
    std::function<void(class Runtime&)> addModules;
    bool echoLog = true;
};

// One running game: the object model, the clock, the scenes and the platform modules, and the
// frame that drives them in a fixed order.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime whose frame is running (or the last one made current).
    static Runtime* Current();
    void MakeCurrent();

    const RuntimeOptions& options() const { return _options; }
    // Empty when content/project.json loaded; else why not.
    const std::string& startupError() const { return _startupError; }

    LogSink log;
    TypeRegistry types;
    ProjectSettings project;
    TimeState time;
    RandomGenerator random;
    AssetRegistry assets;
    RoutineScheduler routines;
    InvokeScheduler invokes;
    Lifecycle lifecycle;
    SceneManager scenes;

    // One frame of `realDelta` seconds, in the engine's order.
    void Frame(float realDelta);

    void AddModule(std::unique_ptr<EngineModule> module);
    const std::vector<std::unique_ptr<EngineModule>>& modules() const { return _modules; }
    // The one way to find a module (components ask `runtime().GetModule<M>()`): the search runs
    // once per module type and its answer is kept until the module list changes.
    template <class M> M* GetModule() const {
        const std::size_t slot = ModuleSlot<M>();
        if (slot < _moduleCache.size() && _moduleCache[slot].resolved)
            return static_cast<M*>(_moduleCache[slot].module);
        M* found = nullptr;
        for (const auto& module : _modules) {
            if ((found = dynamic_cast<M*>(module.get()))) break;
        }
        if (slot >= _moduleCache.size()) _moduleCache.resize(slot + 1);
        _moduleCache[slot] = {found, true};
        return found;
    }

    GameObject& CreateGameObject(std::string name);
    GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // Lookups over the loaded scenes, active objects only, in scene order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // How many of the lookups above have walked the scenes so far: tests read it to show that a
    // frame or a teardown searches nothing.
    std::uint64_t searchCount() const { return _searchCount; }

    // The application was sent to the background (true) or came back (false).
    void SetApplicationPaused(bool paused);
    void Quit();
    bool quitRequested() const { return _quitRequested; }

    std::uint64_t fixedStepLimit = 8; // physics steps at most per frame

private:
    // A small index per module type, handed out on first use.
    static std::size_t NextModuleSlot();
    template <class M> static std::size_t ModuleSlot() {
        static const std::size_t slot = NextModuleSlot();
        return slot;
    }
    struct CachedModule {
        void* module = nullptr;
        bool resolved = false;
    };

    template <class Fn> void ForEachObject(Fn fn) const;
    GameObject* Spawn(const Prefab& prefab, Transform* parent, const std::function<void(Transform&)>& place);

    RuntimeOptions _options;
    std::string _startupError;
    std::vector<std::unique_ptr<EngineModule>> _modules;
    mutable std::vector<CachedModule> _moduleCache;
    mutable std::uint64_t _searchCount = 0;
    bool _quitRequested = false;
    bool _quitBroadcast = false;
    Runtime* _previousCurrent = nullptr;
};

template <class Fn> void Runtime::ForEachObject(Fn fn) const {
    ++_searchCount;
    for (Scene* scene : scenes.loadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (!object->destructionRequested() && fn(*object)) return;
        }
    }
}

template <class T> T* Runtime::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject([&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return false;
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T> std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject([&](GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return false;
        for (T* component : object.GetComponents<T>()) found.push_back(component);
        return false;
    });
    return found;
}

} // namespace engine
