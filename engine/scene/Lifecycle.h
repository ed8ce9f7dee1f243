#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Runtime;
class Scene;

// Runs the lifecycle hooks in the engine's order: awake and enable when an object joins its scene or is
// activated, start before the first update, the update lists, and destruction at the end of the frame.
class Lifecycle {
public:
    explicit Lifecycle(Runtime& runtime) : _runtime(runtime) {}

    // A batch of new objects joined their scene: awake and enable them in execution order.
    void JoinScene(const std::vector<GameObject*>& objects);
    void ComponentAdded(Component& component);
    void ActiveChanged(GameObject& object);
    void EnabledChanged(Behaviour& behaviour);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destroys at once, without waiting for the end of the frame (scene unloads, runtime shutdown).
    void DestroyImmediate(GameObject& object);
    // The same for whole trees at once (a scene's roots): one sweep of the lists and of each scene.
    void DestroyImmediate(const std::vector<GameObject*>& roots);
    void FlushDestroys();
    bool HasPendingDestroys() const { return !_destroyObjects.empty() || !_destroyComponents.empty(); }

    // Calls fn on every running behaviour (enabled, OnEnable done), in update order.
    template <class Fn> void ForEachRunning(Fn fn) {
        Snapshot();
        for (const Entry& entry : _snapshot) {
            if (Valid(entry)) fn(*entry.behaviour);
        }
    }

    std::size_t RunningCount() const { return _running.size(); }

private:
    struct Entry {
        Behaviour* behaviour;
        std::uint64_t sequence;
        int order;
    };
    static bool Valid(const Entry& entry);
    static void InsertByOrder(std::vector<Entry>& list, const Entry& entry);
    void Activate(Behaviour& behaviour);
    void Deactivate(Behaviour& behaviour);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void Snapshot();
    void Snapshot(const std::vector<Entry>& list);
    void Compact();
    // Destruction in steps, so that a batch sweeps the lists once: hooks, then removal.
    bool PrepareDestroy(Component& component);
    void RemoveComponent(Component& component);
    void PrepareDestroy(GameObject& root, std::vector<GameObject*>& tree);
    void RemoveTrees(std::vector<GameObject*>& trees);
    void Collect(GameObject& object, std::vector<GameObject*>& out);

    Runtime& _runtime;
    std::vector<Entry> _running;
    // The running behaviours whose type has the hook, one list per pass: a pass skips the rest.
    std::vector<Entry> _fixedUpdates;
    std::vector<Entry> _updates;
    std::vector<Entry> _lateUpdates;
    std::vector<Entry> _snapshot;
    // Scratch of FlushDestroys, kept for its room.
    std::vector<Component*> _flushComponents;
    std::vector<GameObject*> _flushObjects;
    std::vector<GameObject*> _flushTrees;
    std::vector<Scene*> _flushScenes;
    std::vector<Entry> _pendingStart;
    std::vector<Entry> _startBatch;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::uint64_t _nextSequence = 1;
    bool _dirty = false;
};

} // namespace engine
