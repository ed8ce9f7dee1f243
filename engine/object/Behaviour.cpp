/*
 * Forwards a behaviour's requests to the runtime's services: lifecycle for enabling, routines, and
 * timed invokes. Each call passes this behaviour as the owner, except stopping a routine by
 * handle.
 */
#include "engine/object/Behaviour.h"

#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not notify the lifecycle a second time.
    if (_enabled == enabled) return;
    // Stored before the call, so the lifecycle reads the new state.
    _enabled = enabled;
    runtime().lifecycle.EnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return _running && !destructionRequested(); }

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
    // The enabled flag isn't tested, so a disabled behaviour on an active object can start
    // routines. A refusal logs an error and returns an empty handle.
    if (!gameObject().activeInHierarchy() || destructionRequested()) {
        Log::Error("Routine '" + name + "' couldn't be started because the game object '" + gameObject().name() +
                   "' is inactive");
        return {};
    }
    return runtime().routines.Start(*this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(RoutineHandle handle) { runtime().routines.Stop(handle); }
void Behaviour::StopRoutine(std::string_view name) { runtime().routines.Stop(*this, name); }
void Behaviour::StopAllRoutines() { runtime().routines.StopAll(*this); }

void Behaviour::Invoke(const std::string& method, float delay) {
    // A repeat rate of 0 marks a single call.
    runtime().invokes.Schedule(*this, method, delay, 0.0f);
}
void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    runtime().invokes.Schedule(*this, method, delay, repeatRate);
}
void Behaviour::CancelInvoke(const std::string& method) { runtime().invokes.Cancel(*this, method); }
void Behaviour::CancelInvoke() { runtime().invokes.CancelAll(*this); }
bool Behaviour::IsInvoking(const std::string& method) const { return runtime().invokes.IsInvoking(*this, method); }

void Behaviour::Reflect(TypeRegistry& registry) {
    registry.Add<Behaviour, Component>("Behaviour").Method("SetEnabled", &Behaviour::SetEnabled);
}

} // namespace engine
