#include "hero/HeroTypes.h"

#include "hero/Agent.h"
#include "hero/animation/AgentAnimation.h"
#include "hero/animation/AgentRenderer.h"
#include "hero/detectors/BodyDetector.h"
#include "hero/detectors/CeilingDetector.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/detectors/JumpPadDetector.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/detectors/SlopeDetector.h"
#include "hero/detectors/StompDetector.h"
#include "hero/input/HeroInputTypes.h"
#include "hero/states/CrouchIdleState.h"
#include "hero/states/CrouchMovementState.h"
#include "hero/states/DoubleJumpState.h"
#include "hero/states/FallState.h"
#include "hero/states/IdleState.h"
#include "hero/states/JumpPadState.h"
#include "hero/states/JumpState.h"
#include "hero/states/MovementData.h"
#include "hero/states/MovementState.h"
#include "hero/states/PushingState.h"
#include "hero/states/StateFactory.h"
#include "hero/states/WallJumpState.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/WeaponData.h"

void RegisterHeroTypes(engine::TypeRegistry& registry) {
    RegisterHeroInputTypes(registry);
    WeaponSystem::WeaponData::Reflect(registry);
    AgentWeaponManager::Reflect(registry);
    Agent::Reflect(registry);
    MovementData::Reflect(registry);
    StateFactory::Reflect(registry);
    State::Reflect(registry);
    IdleState::Reflect(registry);
    MovementState::Reflect(registry);
    JumpState::Reflect(registry);
    FallState::Reflect(registry);
    DoubleJumpState::Reflect(registry);
    JumpPadState::Reflect(registry);
    WallJumpState::Reflect(registry);
    CrouchIdleState::Reflect(registry);
    CrouchMovementState::Reflect(registry);
    PushingState::Reflect(registry);
    GroundDetector::Reflect(registry);
    SideDetectors::Reflect(registry);
    CeilingDetector::Reflect(registry);
    SlopeDetector::Reflect(registry);
    BodyDetector::Reflect(registry);
    JumpPadDetector::Reflect(registry);
    StompDetector::Reflect(registry);
    AgentAnimation::Reflect(registry);
    AgentRenderer::Reflect(registry);
}
