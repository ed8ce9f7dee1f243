#pragma once

#include "engine/object/Behaviour.h"

#include <string>

namespace engine {

class Animator;
class TypeRegistry;

// A behaviour placed on one state of the animator of its object: told when that state is
// entered, every animate step while it plays (with its normalised time, which passes 1 at the
// end of the clip and goes on growing for a clip that does not loop), and when it is left.
class StateMachineBehaviour : public Behaviour {
public:
    std::string state; // the name of the state it sits on

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&, float /*normalizedTime*/) {}
    virtual void OnStateExit(Animator&) {}

    static void Reflect(TypeRegistry& registry);
};

} // namespace engine
