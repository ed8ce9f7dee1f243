/*
 * Carries the hero through the air until ground, a ledge, a wall, a jump pad or a jump ends the
 * fall. Each update steps a looping animation, adds extra gravity to the body's velocity, applies
 * the inherited movement and then tests for landing before ledges and walls. Entry and exit must
 * stay paired, as they switch the animator off and on and start and stop following weapon swaps.
 */
#include "hero/states/FallState.h"

#include "core/data/AgentDataSO.h"
#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/states/MovementData.h"
#include "hero/weapons/WeaponData.h"

void FallState::EnterState() {
    SetAnimatorEnabled(false);
    spriteRenderer = agent->spriteRenderer;
    UpdateAnimation();
    FollowWeaponSwaps(true);
    ResetMovementWithoutInput();
}

void FallState::UpdateAnimation() {
    const WeaponSystem::WeaponData* weapon = agent ? agent->CurrentWeapon() : nullptr;
    if (!weapon) return;
    _animationSequence = weapon->fallSequence;
    _animationSpeed = weapon->fallingAnimationSpeed;
    animationLength = static_cast<int>(_animationSequence.size());
    DrawFrame(_animationSequence, 0);
}

// With maxJumps at 2, a count of 1 passes while 0 and 2 are ignored.
void FallState::HandleJumpPressed() {
    const AgentDataSO& data = *agent->agentData;
    // Walking off an edge gives no air jump; after one jump the press gives the double jump.
    if (data.jumpCount > 0 && data.jumpCount < data.maxJumps) Transition(StateType::Jump);
}

void FallState::StateUpdate() {
    if (agent->AgentIsDead()) return;
    if (!StepCountedFrames(_animationSequence, spriteIndex, _animationSpeed)) spriteIndex = 0.0f;
    engine::Vector2 velocity = BodyVelocity();
    // With a modifier of 2, a gravity of -10 and a 0.02 s frame, the vertical speed changes by
    // -0.4.
    velocity.y += engine::Time::deltaTime() * agent->agentData->gravityModifier * engine::Physics2D::gravity().y;
    if (movementData) movementData->currentVelocity = velocity;
    SetBodyVelocity(velocity);
    CalculateVelocity();
    SetPlayerVelocity();
    if (Grounded()) {
        if (agent->endLevelReached) {
            Transition(StateType::AutoRun);
            return;
        }
        Transition(IdleState.Get());
        const std::string& puff = agent->agentData->landingPuffPrefabName;
        if (!puff.empty() && !initialFall) {
            Pool* pool = Pool::singleton.Get();
            if (engine::GameObject* effect = pool ? pool->Get(puff) : nullptr) {
                const engine::Vector3 at = transform().position();
                effect->transform().SetPosition({at.x, at.y - 7.2f, 0.0f});
            }
        }
        // Cleared after the test, so the first landing goes without a puff and later ones can have
        // it; the AutoRun landing returns earlier and leaves the flag alone.
        initialFall = false;
        return;
    }
    // HangingState clears the hanging flag half a second after a jump or a release, which keeps a
    // falling hero from catching the ledge it has just left.
    if (CanHang() && !agent->AgentIsHanging())
        Transition(StateType::Hanging);
    else if (HittingObject() && !OnPushable())
        Transition(StateType::WallSlide);
}

void FallState::JumpPadCollision() { Transition(StateType::JumpPadJump); }

void FallState::StompCollision() { Transition(StateType::Jump); }

void FallState::ExitState() {
    SetAnimatorEnabled(true);
    FollowWeaponSwaps(false);
}

void FallState::Reflect(engine::TypeRegistry& registry) {
    registry.Add<FallState, MovementState>("FallState")
        .Field("initialFall", &FallState::initialFall)
        .Field("puffVector", &FallState::puffVector)
        .Method("JumpPadCollision", &FallState::JumpPadCollision)
        .Method("StompCollision", &FallState::StompCollision);
}
