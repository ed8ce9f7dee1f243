#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/time/Routine.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class TypeRegistry;

class Collider2D;
struct Collision2D;

// A component with an enabled flag and the engine's lifecycle hooks, routines and timed invokes.
template <class T> constexpr unsigned FramePhasesOf();

class Behaviour : public Component {
public:
    static void Reflect(TypeRegistry& registry);
    template <class T> static void DescribeType(TypeInfo& info) {
        Component::DescribeType<T>(info);
        info.framePhases = FramePhasesOf<T>();
    }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsBehaviour() const override { return true; }

    // Once, the first time its object is active in a scene (even while disabled), before OnEnable.
    virtual void Awake() {}
    // Each time the behaviour becomes enabled on an active object; right after Awake the first time.
    virtual void OnEnable() {}
    // Once, before the first Update after it was first enabled (step 4 of the frame).
    virtual void Start() {}
    // Every frame while enabled, after input dispatch and Start.
    virtual void Update() {}
    // Every physics step while enabled, before the world steps; zero or more times a frame.
    virtual void FixedUpdate() {}
    // Every frame while enabled, after Updates, routines, invokes, animation and tweens.
    virtual void LateUpdate() {}
    // When it is disabled, its object deactivated, or before OnDestroy if it was enabled.
    virtual void OnDisable() {}
    // At the end of the frame its destruction was requested in (or when its scene unloads), if it woke.
    virtual void OnDestroy() {}

    // After the physics step in which a collider of this object began touching another.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    // After each later physics step while the two still touch.
    virtual void OnCollisionStay2D(const Collision2D&) {}
    // After the physics step in which they stopped touching (or one was disabled or destroyed).
    virtual void OnCollisionExit2D(const Collision2D&) {}
    // The same three for triggers: after the step in which the overlap began.
    virtual void OnTriggerEnter2D(Collider2D&) {}
    // After each later step while they still overlap.
    virtual void OnTriggerStay2D(Collider2D&) {}
    // After the step in which the overlap ended.
    virtual void OnTriggerExit2D(Collider2D&) {}

    // When the game loses (true) or regains (false) the focus, on every running behaviour.
    virtual void OnApplicationPause(bool) {}
    // Once, when the game is asked to quit (window closed, Quit), on every running behaviour.
    virtual void OnApplicationQuit() {}
    // When a renderer of this object comes into a camera's view, at render time.
    virtual void OnBecameVisible() {}
    // When it leaves every camera's view, at render time.
    virtual void OnBecameInvisible() {}

    // Runs the routine at once up to its first wait. Routines end when the object is deactivated
    // or destroyed; disabling the behaviour does not stop them.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Calls a reflected method without arguments by name, in game time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    bool awoken() const { return _awoken; }
    bool started() const { return _started; }

private:
    friend class Lifecycle;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _running = false; // OnEnable ran and OnDisable has not
    std::uint64_t _enableSequence = 0;
};

// Which of FixedUpdate, Update and LateUpdate T overrides (a FramePhase mask). A hook it cannot
// name (a private override) counts as overridden.
template <class T> constexpr unsigned FramePhasesOf() {
    unsigned phases = 0;
    if constexpr (!requires { &T::FixedUpdate; }) {
        phases |= 1u;
    } else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) {
        phases |= 1u;
    }
    if constexpr (!requires { &T::Update; }) {
        phases |= 2u;
    } else if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) {
        phases |= 2u;
    }
    if constexpr (!requires { &T::LateUpdate; }) {
        phases |= 4u;
    } else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) {
        phases |= 4u;
    }
    return phases;
}

} // namespace engine
