#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hero/states/StateType.h"

namespace engine {
class TypeRegistry;
}

class Agent;
class State;

// One state component per kind, set in the scene; hands them out by kind.
class StateFactory : public engine::Behaviour {
public:
    engine::Ref<State> Idle;
    engine::Ref<State> Move;
    engine::Ref<State> Fall;
    engine::Ref<State> Climb;
    engine::Ref<State> Jump;
    engine::Ref<State> DoubleJump;
    engine::Ref<State> Hit;
    engine::Ref<State> Die;
    engine::Ref<State> Crouch;
    engine::Ref<State> CrouchWalk;
    engine::Ref<State> Dash;
    engine::Ref<State> WallSlide;
    engine::Ref<State> WallSlideAttack;
    engine::Ref<State> WallJump;
    engine::Ref<State> Pushing;
    engine::Ref<State> SwitchPressed;
    engine::Ref<State> JumpPadJump;
    engine::Ref<State> AutoRun;
    engine::Ref<State> JumpAttack;
    engine::Ref<State> CrouchAttack;
    engine::Ref<State> Ending;
    engine::Ref<State> GroundAttack;
    engine::Ref<State> Hanging;
    engine::Ref<State> HangingAttack;

    // Every state component of this object learns its agent, in component order.
    void InitializeStates(Agent* agent);
    // The state of the kind; none (with a warning, once per kind) when the scene has not set one.
    // A value outside the enumeration throws "State not defined " and its number.
    State* GetState(StateType stateType);
    // The kind the state is set under; false when it is none of them.
    bool KindOf(const State* state, StateType& kind) const;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<State>* Field(StateType stateType);
    unsigned _warned = 0; // one bit per kind already reported missing
};
