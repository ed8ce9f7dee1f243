/*
 * Maps each kind of hero state to the component set for it, and back again. Lookups in both
 * directions go through Field, the one switch that ties a kind to its member, while StateTypeName
 * supplies the text for warnings. A new kind therefore needs a slot in the header, a case in
 * Field, a name in the table and an entry in Reflect. KindOf also needs its loop bound moved if
 * the new kind comes after HangingAttack.
 */
#include "hero/states/StateFactory.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/states/State.h"

#include <stdexcept>
#include <string>

const char* StateTypeName(StateType type) {
    // Indexed by the enum's numeric value, so the order must be that of StateType: JumpPadJump is
    // 6 and its name stands at index 6. A kind inserted in the enum without its name here would
    // shift the names after it.
    static constexpr const char* kNames[] = {
        "Idle",         "Move",       "Fall",          "Climb",
        "Jump",         "DoubleJump", "JumpPadJump",   "GroundAttack",
        "Hit",          "Die",        "Crouch",        "CrouchWalk",
        "CrouchAttack", "Dash",       "WallSlide",     "WallSlideAttack",
        "WallJump",     "Pushing",    "SwitchPressed", "AutoRun",
        "JumpAttack",   "Ending",     "Hanging",       "HangingAttack",
    };
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(std::size(kNames))) return nullptr;
    return kNames[index];
}

// Goes by the components on this object, not by the slots, so a state that no slot refers to gets
// its agent as well.
void StateFactory::InitializeStates(Agent* agent) {
    for (State* state : GetComponents<State>()) state->InitializeState(agent);
}

engine::Ref<State>* StateFactory::Field(StateType stateType) {
    switch (stateType) {
    case StateType::Idle:
        return &Idle;
    case StateType::Move:
        return &Move;
    case StateType::Fall:
        return &Fall;
    case StateType::Climb:
        return &Climb;
    case StateType::Jump:
        return &Jump;
    case StateType::DoubleJump:
        return &DoubleJump;
    case StateType::JumpPadJump:
        return &JumpPadJump;
    case StateType::GroundAttack:
        return &GroundAttack;
    case StateType::Hit:
        return &Hit;
    case StateType::Die:
        return &Die;
    case StateType::Crouch:
        return &Crouch;
    case StateType::CrouchWalk:
        return &CrouchWalk;
    case StateType::CrouchAttack:
        return &CrouchAttack;
    case StateType::Dash:
        return &Dash;
    case StateType::WallSlide:
        return &WallSlide;
    case StateType::WallSlideAttack:
        return &WallSlideAttack;
    case StateType::WallJump:
        return &WallJump;
    case StateType::Pushing:
        return &Pushing;
    case StateType::SwitchPressed:
        return &SwitchPressed;
    case StateType::AutoRun:
        return &AutoRun;
    case StateType::JumpAttack:
        return &JumpAttack;
    case StateType::Ending:
        return &Ending;
    case StateType::Hanging:
        return &Hanging;
    case StateType::HangingAttack:
        return &HangingAttack;
    }
    // Reached only by a number cast to StateType that matches no case; GetState turns this nullptr
    // into its exception.
    return nullptr;
}

State* StateFactory::GetState(StateType stateType) {
    engine::Ref<State>* field = Field(stateType);
    if (!field) throw std::out_of_range("State not defined " + std::to_string(static_cast<int>(stateType)));
    State* state = field->Get();
    // Each kind owns the bit of its number, HangingAttack being bit 23, so the kinds fit a 32-bit
    // mask. The throw above has already turned away values that would make the shift invalid.
    const unsigned bit = 1u << static_cast<unsigned>(stateType);
    if (!state && !(_warned & bit)) {
        _warned |= bit;
        engine::Log::Warning("StateFactory on '" + gameObject().name() + "': no " + StateTypeName(stateType) +
                             " state; the change to it is ignored");
    }
    // May be null, so callers must check. The slot is read anew on each call, and a state set
    // after the warning is still handed out.
    return state;
}

bool StateFactory::KindOf(const State* state, StateType& kind) const {
    // Without this test a null state would match the first slot left unset and be reported as that
    // kind.
    if (!state) return false;
    for (int i = 0; i <= static_cast<int>(StateType::HangingAttack); ++i) {
        const auto type = static_cast<StateType>(i);
        // Field is not const because it hands out a changeable slot; here the slot is only read,
        // so the cast changes nothing. If one component sits in two slots, the lower kind number
        // wins.
        if (const_cast<StateFactory*>(this)->Field(type)->Get() == state) {
            kind = type;
            return true;
        }
    }
    return false;
}

void StateFactory::Reflect(engine::TypeRegistry& registry) {
    registry.Add<StateFactory, engine::Behaviour>("StateFactory")
        .Field("Idle", &StateFactory::Idle)
        .Field("Move", &StateFactory::Move)
        .Field("Fall", &StateFactory::Fall)
        .Field("Climb", &StateFactory::Climb)
        .Field("Jump", &StateFactory::Jump)
        .Field("DoubleJump", &StateFactory::DoubleJump)
        .Field("Hit", &StateFactory::Hit)
        .Field("Die", &StateFactory::Die)
        .Field("Crouch", &StateFactory::Crouch)
        .Field("CrouchWalk", &StateFactory::CrouchWalk)
        .Field("Dash", &StateFactory::Dash)
        .Field("WallSlide", &StateFactory::WallSlide)
        .Field("WallSlideAttack", &StateFactory::WallSlideAttack)
        .Field("WallJump", &StateFactory::WallJump)
        .Field("Pushing", &StateFactory::Pushing)
        .Field("SwitchPressed", &StateFactory::SwitchPressed)
        .Field("JumpPadJump", &StateFactory::JumpPadJump)
        .Field("AutoRun", &StateFactory::AutoRun)
        .Field("JumpAttack", &StateFactory::JumpAttack)
        .Field("CrouchAttack", &StateFactory::CrouchAttack)
        .Field("Ending", &StateFactory::Ending)
        .Field("GroundAttack", &StateFactory::GroundAttack)
        .Field("Hanging", &StateFactory::Hanging)
        .Field("HangingAttack", &StateFactory::HangingAttack);
}
