/*
 * Adds a set of hero states, StateFactory and MovementData to the type registry in one call, each
 * through its own static Reflect. The order of the calls matters, because a derived type's entry
 * names its base.
 */
#include "hero/states/HeroStatesTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "hero/states/AgentAutoRun.h"
#include "hero/states/AutoRunState.h"
#include "hero/states/CrouchIdleState.h"
#include "hero/states/CrouchMovementState.h"
#include "hero/states/DieState.h"
#include "hero/states/DoubleJumpState.h"
#include "hero/states/EndingState.h"
#include "hero/states/FallState.h"
#include "hero/states/HitState.h"
#include "hero/states/IdleState.h"
#include "hero/states/JumpPadState.h"
#include "hero/states/JumpState.h"
#include "hero/states/MovementData.h"
#include "hero/states/MovementState.h"
#include "hero/states/PushingState.h"
#include "hero/states/State.h"
#include "hero/states/StateFactory.h"
#include "hero/states/SwitchPressedState.h"
#include "hero/states/WallJumpState.h"
#include "hero/states/WallSlideState.h"

// A base registers before the types derived from it.
void RegisterHeroStatesTypes(engine::TypeRegistry& registry) {
    MovementData::Reflect(registry);
    StateFactory::Reflect(registry);
    // This stays ahead of types such as IdleState, HitState and EndingState, which name State as
    // their base.
    State::Reflect(registry);
    IdleState::Reflect(registry);
    // FallState names MovementState as its base, so this call has to precede that one.
    MovementState::Reflect(registry);
    // DoubleJumpState names JumpState as its base, so these two calls cannot be swapped.
    JumpState::Reflect(registry);
    DoubleJumpState::Reflect(registry);
    JumpPadState::Reflect(registry);
    FallState::Reflect(registry);
    WallJumpState::Reflect(registry);
    WallSlideState::Reflect(registry);
    HitState::Reflect(registry);
    DieState::Reflect(registry);
    AutoRunState::Reflect(registry);
    EndingState::Reflect(registry);
    SwitchPressedState::Reflect(registry);
    AgentAutoRun::Reflect(registry);
    CrouchIdleState::Reflect(registry);
    CrouchMovementState::Reflect(registry);
    PushingState::Reflect(registry);
}
