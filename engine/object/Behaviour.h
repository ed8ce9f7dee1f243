#pragma once

#include "engine/object/Component.h"
#include "engine/time/Routine.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class TypeRegistry;

class Collider2D;
struct Collision2D;

// A component with an enabled flag and the engine's lifecycle hooks, routines and timed invokes.
class Behaviour : public Component {
public:
    static void Reflect(TypeRegistry& registry);

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsBehaviour() const override { return true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnBecameVisible() {}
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
