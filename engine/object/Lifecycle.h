#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Runtime;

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
    void Activate(Behaviour& behaviour);
    void Deactivate(Behaviour& behaviour);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void Snapshot();
    void Compact();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void Collect(GameObject& object, std::vector<GameObject*>& out);

    Runtime& _runtime;
    std::vector<Entry> _running;
    std::vector<Entry> _snapshot;
    std::vector<Entry> _pendingStart;
    std::vector<Entry> _startBatch;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::uint64_t _nextSequence = 1;
    bool _dirty = false;
};

} // namespace engine
