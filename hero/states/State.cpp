/*
 * Holds what the hero's states have in common: input wiring, the rules for leaving a state, and
 * access to the hero's parts that tolerates absent ones. Enter connects the input events before
 * the state's own setup, and Exit disconnects them before its teardown. A handler checks the
 * detectors and picks a StateType, the factory supplies the state for it, and the agent is asked
 * to make the change. Dropping through a platform also spans time: the layers and the ground
 * detector change at once and are put back after a wait.
 */
#include "hero/states/State.h"

#include "core/data/AgentDataSO.h"
#include "core/data/AgentInputDataSO.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "hero/Agent.h"
#include "hero/animation/AgentAnimation.h"
#include "hero/detectors/BodyDetector.h"
#include "hero/detectors/CeilingDetector.h"
#include "hero/detectors/DashCollisionDetector.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/detectors/HangDetector.h"
#include "hero/detectors/JumpPadDetector.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/detectors/SlopeDetector.h"
#include "hero/health/Damageable.h"
#include "hero/input/AgentInput.h"
#include "hero/states/StateFactory.h"

#include <cmath>

void State::InitializeState(Agent* owner) {
    agent = owner;
    // The wait is copied once, so later changes to the data asset do not reach this state; without
    // the asset the 0.5 s default stays.
    if (owner && owner->agentData) _restoreAgentColliderWait = owner->agentData->restoreColliderTime;
}

void State::Enter() {
    Subscribe();
    OnEnter.Invoke();
    EnterState();
}

void State::Exit() {
    Unsubscribe();
    OnExit.Invoke();
    ExitState();
}

// The flag keeps a repeated Enter from adding the handlers twice, which would answer one press
// twice. The handlers are virtual, so a state's override is what runs.
void State::Subscribe() {
    AgentInput* input = agent ? agent->agentInput.Get() : nullptr;
    if (!input || _subscribed) return;
    _subscribed = true;
    input->OnAttack.Add(this, &State::HandleAttack);
    input->OnJumpPressed.Add(this, &State::HandleJumpPressed);
    input->OnJumpReleased.Add(this, &State::HandleJumpReleased);
    input->OnMovement.Add(this, &State::HandleMovement);
    input->OnDashPress.Add(this, &State::HandleDash);
}

void State::Unsubscribe() {
    AgentInput* input = agent ? agent->agentInput.Get() : nullptr;
    if (!input || !_subscribed) return;
    _subscribed = false;
    input->OnAttack.Remove(this, &State::HandleAttack);
    input->OnJumpPressed.Remove(this, &State::HandleJumpPressed);
    input->OnJumpReleased.Remove(this, &State::HandleJumpReleased);
    input->OnMovement.Remove(this, &State::HandleMovement);
    input->OnDashPress.Remove(this, &State::HandleDash);
}

void State::OnApplicationQuit() {
    // The counter lives in a data asset that outlives the scene.
    if (agent && agent->agentData) agent->agentData->jumpCount = 0;
}

void State::StateUpdate() {
    const bool onJumpPad = agent && agent->jumpPadDetector && agent->jumpPadDetector->onJumpPad;
    // Touching an object or standing on a jump pad holds off the fall, even when the hero is not
    // grounded.
    if (!HittingObject() && !onJumpPad) TestFallTransition();
}

void State::GetHit() { Transition(StateType::Hit); }

void State::Die() {
    if (!agent || !agent->AgentIsDead()) return;
    // A death during a drop through a platform must not keep the fall-through layer or a disabled
    // ground detector, so both are put back before the change.
    RestoreAgentCollider();
    Transition(StateType::Die);
}

void State::HandleJumpPressed() {
    // Down with jump means a drop. Where no drop is possible the press goes on to the jump test,
    // in which holding down rules out the counted jump and leaves only the one from a wall.
    if (MovementInput().y < 0 && CanFallThrough()) {
        FallThroughPlatform();
        return;
    }
    TestJumpTransition();
}

void State::TestJumpTransition() {
    if (!agent || !agent->agentData) return;
    const AgentDataSO& data = *agent->agentData;
    // With maxJumps at 2, counts 0 and 1 pass and 2 does not. The count is only read here, so
    // raising it is up to the code that performs the jump.
    if (data.jumpCount < data.maxJumps && MovementInput().y >= 0 && !HittingCeiling()) {
        Transition(StateType::Jump);
        return;
    }
    // With the jumps used up a wall still gives a jump.
    if (!Grounded() && HittingObject() && !OnPushable()) Transition(StateType::Jump);
}

bool State::CanFallThrough() const {
    if (!agent || !agent->groundDetector) return false;
    const GroundDetector& ground = *agent->groundDetector;
    const bool onSlope = agent->slopeDetector && agent->slopeDetector->isOnSlope;
    return ground.onOneWayPlatform && ground.isGrounded && !HittingObject() && !onSlope;
}

void State::FallThroughPlatformOnSwipe(std::string direction) {
    if (direction == "down" && CanFallThrough()) FallThroughPlatform();
}

// Callers must have passed CanFallThrough first, since the ground detector is used here without a
// null check.
void State::FallThroughPlatform() {
    const int layer = engine::LayerMask::NameToLayer("FallthroughLayer");
    if (layer >= 0) {
        agent->gameObject().SetLayer(layer);
        if (agent->colliderObject) agent->colliderObject->SetLayer(layer);
    }
    GroundDetector& ground = *agent->groundDetector;
    ground.SetEnabled(false);
    // Clearing the flags by hand makes CanFallThrough false at once, so a second swipe cannot
    // start another wait while they stay cleared.
    ground.isGrounded = false;
    ground.onOneWayPlatform = false;
    StartRoutine(RestoreColliderAfterWait());
}

engine::Routine State::RestoreColliderAfterWait() {
    co_await engine::WaitForSeconds{_restoreAgentColliderWait};
    RestoreAgentCollider();
}

// Reached both from the timed wait and from Die. The layer is chosen from the hero's condition at
// the time of the call, not from the layer it had before the drop.
void State::RestoreAgentCollider() {
    if (!agent) return;
    // A hit in the meantime keeps the hero invincible, as does the ring of fire.
    const bool hit = agent->damageable && agent->damageable->IsHit();
    const bool invincible = hit || agent->ringOfFirePowerup.Value();
    const int layer = engine::LayerMask::NameToLayer(invincible ? "PlayerInvincible" : "Player");
    if (layer >= 0) {
        agent->gameObject().SetLayer(layer);
        if (agent->colliderObject) agent->colliderObject->SetLayer(layer);
    }
    if (agent->groundDetector) agent->groundDetector->SetEnabled(true);
}

void State::HandleDash() {
    if (!agent || !agent->agentData) return;
    const AgentDataSO& data = *agent->agentData;
    const bool owned = data.dashAbility && data.dashAbility->Value;
    const bool blocked = agent->dashCollisionDetector && agent->dashCollisionDetector->IsColliding();
    // DelayDash is asked last, so it is called only when the other conditions already allow the
    // dash.
    if (owned && !blocked && !HittingObject() && !InWater() && !agent->DelayDash()) Transition(StateType::Dash);
}

void State::HandleAttack() {
    if (agent && !agent->AgentIsAttacking()) TestAttackTransition();
}

void State::TestAttackTransition() {
    // A ceiling overhead forces the crouch attack even without down held. Down held in the air
    // does not count as crouching and leads to the jump attack.
    if ((MovementInput().y < 0 && Grounded()) || HittingCeiling())
        Transition(StateType::CrouchAttack);
    else if (Grounded())
        Transition(StateType::GroundAttack);
    else
        Transition(StateType::JumpAttack);
}

void State::ChangeStateAnimation(AnimationType animType) {
    if (agent && agent->animationManager) agent->animationManager->PlayAnimation(animType);
}

// Returning true tells the caller that a fall was requested, so that it can skip the rest of its
// update, as RunUpdate does.
bool State::TestFallTransition() {
    const bool onSlope = agent && agent->slopeDetector && agent->slopeDetector->isOnSlope;
    if (Grounded() || onSlope) return false;
    Transition(StateType::Fall);
    return true;
}

State* State::Factory(StateType type) const {
    return agent && agent->stateFactory ? agent->stateFactory->GetState(type) : nullptr;
}

void State::Transition(StateType type) { Transition(Factory(type)); }

void State::Transition(State* state) {
    if (agent) agent->TransitionToState(state);
}

engine::Vector2 State::MovementInput() const {
    return agent && agent->agentInputData ? agent->agentInputData->MovementVector : engine::Vector2{};
}

// In these queries an absent agent or detector reads as false, so a hero without a hang detector
// simply cannot hang.
bool State::Grounded() const { return agent && agent->IsGrounded(); }
bool State::HittingObject() const { return agent && agent->sideDetectors && agent->sideDetectors->isHittingObject; }
bool State::OnPushable() const { return agent && agent->sideDetectors && agent->sideDetectors->onPushable; }
bool State::OnWall() const { return agent && agent->sideDetectors && agent->sideDetectors->onWall; }
bool State::HittingCeiling() const {
    return agent && agent->ceilingDetector && agent->ceilingDetector->isHittingCeiling;
}
bool State::CanHang() const { return agent && agent->hangDetector && agent->hangDetector->canHang; }
bool State::InWater() const { return agent && agent->bodyDetector && agent->bodyDetector->isInWater; }

// No flag guards against adding twice, unlike the input wiring, so a call with true needs its
// matching call with false on exit.
void State::FollowWeaponSwaps(bool follow) {
    if (!agent) return;
    State* self = this;
    if (follow)
        agent->OnWeaponSwapped.Add(self, &State::UpdateAnimation);
    else
        agent->OnWeaponSwapped.Remove(self, &State::UpdateAnimation);
}

void State::SetAnimatorEnabled(bool enabled) const {
    if (agent && agent->animator) agent->animator->SetEnabled(enabled);
}

void State::SetKinematic(bool kinematic) const {
    if (agent && agent->rb2d) agent->rb2d->SetIsKinematic(kinematic);
}

engine::Vector2 State::BodyVelocity() const {
    return agent && agent->rb2d ? agent->rb2d->velocity() : engine::Vector2{};
}

void State::SetBodyVelocity(engine::Vector2 velocity) const {
    if (agent && agent->rb2d) agent->rb2d->SetVelocity(velocity);
}

void State::DrawFrame(const Sequence& sequence, int index) const {
    // An index outside the sequence leaves the current sprite showing, which also covers an empty
    // sequence.
    if (!agent || !agent->spriteRenderer || index < 0 || index >= static_cast<int>(sequence.size())) return;
    agent->spriteRenderer->sprite = sequence[static_cast<std::size_t>(index)];
}

bool State::StepCountedFrames(const Sequence& sequence, float& counter, float speed) const {
    const int length = static_cast<int>(sequence.size());
    if (length == 0) return false;
    if (counter >= static_cast<float>(length)) return false;
    DrawFrame(sequence, static_cast<int>(std::floor(counter)));
    // Scaling by the length makes a sequence last 1 / (2 x speed) seconds however many frames it
    // has. With 4 frames, speed 1 and a 0.125 s frame time the counter grows by 1 a call: frames 0
    // to 3 are drawn, and the fifth call returns false. Longer frame times skip sprites.
    counter += engine::Time::deltaTime() * speed * 2.0f * static_cast<float>(length);
    return true;
}

void State::Reflect(engine::TypeRegistry& registry) {
    registry.Add<State, engine::Behaviour>("State")
        .Field("inlineAnimation", &State::inlineAnimation)
        .Field("playRandomVoiceSound", &State::playRandomVoiceSound)
        .Field("animationSpeedMultiplier", &State::animationSpeedMultiplier)
        .Field("attackStartAndEndFrame", &State::attackStartAndEndFrame)
        .Field("animationSprites", &State::animationSprites)
        .Field("OnEnter", &State::OnEnter)
        .Field("OnExit", &State::OnExit)
        .Method("FallThroughPlatformOnSwipe", &State::FallThroughPlatformOnSwipe)
        .Method("UpdateAnimation", &State::UpdateAnimation);
}
