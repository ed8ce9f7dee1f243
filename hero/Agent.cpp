#include "hero/Agent.h"

#include "core/effects/TrailEffect.h"

#include "core/data/AgentDataSO.h"
#include "core/data/AgentInputDataSO.h"
#include "core/events/GameEvent.h"
#include "core/framework/GameLogicSingletonComponent.h"
#include "core/utils/Utils.h"
#include "core/values/BoolVariable.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/animation/AgentAnimation.h"
#include "hero/animation/AgentRenderer.h"
#include "hero/detectors/BodyDetector.h"
#include "hero/detectors/CeilingDetector.h"
#include "hero/detectors/ClimbDetector.h"
#include "hero/detectors/DashCollisionDetector.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/detectors/HangDetector.h"
#include "hero/detectors/JumpPadDetector.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/detectors/SlopeDetector.h"
#include "hero/detectors/StompDetector.h"
#include "hero/health/Damageable.h"
#include "hero/health/WaterDrownFeedback.h"
#include "hero/input/AgentInput.h"
#include "hero/states/State.h"
#include "hero/states/StateFactory.h"
#include "hero/touch/AgentMobileInput.h"
#include "hero/weapons/AgentWeaponManager.h"
#include "hero/weapons/WeaponData.h"

#include <algorithm>
#include <typeinfo>

void Agent::Awake() {
    agentInput = GetComponentInParent<AgentInput>();
    // The touch steering sits with the touch controls, in another file than the hero.
    if (!agentMobileInput) agentMobileInput = runtime().FindObjectOfType<AgentMobileInput>(true);
    rb2d = GetComponent<engine::Rigidbody2D>();
    animationManager = GetComponentInChildren<AgentAnimation>(true);
    agentRenderer = GetComponentInChildren<AgentRenderer>(true);
    agentWeaponManager = GetComponentInChildren<AgentWeaponManager>(true);
    stateFactory = GetComponentInChildren<StateFactory>(true);
    damageable = GetComponent<Damageable>();
    capsuleCollider = GetComponentInChildren<engine::CapsuleCollider2D>(true);
    spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true);
    groundDetector = GetComponentInChildren<GroundDetector>(true);
    stompDetector = GetComponentInChildren<StompDetector>(true);
    slopeDetector = GetComponentInChildren<SlopeDetector>(true);
    ceilingDetector = GetComponentInChildren<CeilingDetector>(true);
    sideDetectors = GetComponentInChildren<SideDetectors>(true);
    bodyDetector = GetComponentInChildren<BodyDetector>(true);
    waterDrownFeedback = GetComponent<WaterDrownFeedback>();
    jumpPadDetector = GetComponentInChildren<JumpPadDetector>(true);
    climbDetector = GetComponentInChildren<ClimbDetector>(true);
    hangDetector = GetComponentInChildren<HangDetector>(true);
    dashCollisionDetector = GetComponentInChildren<DashCollisionDetector>(true);
    animator = GetComponentInChildren<engine::Animator>(true);
    trailEffect = GetComponentInChildren<TrailEffect>(true);
    const char* missing = !agentData         ? "agentData"
                          : !agentInputData  ? "agentInputData"
                          : !rb2d            ? "a Rigidbody2D"
                          : !stateFactory    ? "a StateFactory"
                          : !groundDetector  ? "a GroundDetector"
                          : !spriteRenderer  ? "a SpriteRenderer"
                          : !capsuleCollider ? "a CapsuleCollider2D"
                                             : nullptr;
    if (missing) engine::Log::Error("Agent on '" + gameObject().name() + "' has no " + missing);
    if (stateFactory) stateFactory->InitializeStates(this);
}

// The first state is entered before Subscribe, so the registry's first OnUpdate already has a
// state to run.
void Agent::Start() {
    InitializeAgent();
    Subscribe();
    // The detector stays off, and FixedUpdate skips it, unless the ability's variable is true at
    // this moment.
    if (stompDetector) {
        stompDetector->SetEnabled(agentData && agentData->stompAbility && agentData->stompAbility->Value);
    }
}

void Agent::InitializeAgent() {
    TransitionToState(IdleState.Get());
    if (!damageable) return;
    // A challenge level gives a single life; elsewhere the bought extra life bars add to it.
    int health = agentData ? agentData->health : 1;
    // With a base health of 3 and a repurchase value of 2 the hero starts with 5; a value of -1
    // counts as 0 and leaves 3. In challenge mode the result is 1 in both cases.
    if (challengeMode)
        health = 1;
    else if (extraLifeBars.Variable && !extraLifeBars.Value().empty())
        health += std::max(0, Utils::GetRepurchaseIntValue(extraLifeBars.Value()));
    damageable->Initialize(health);
}

void Agent::OnEnable() {
    // Enabled again after a disable: take up the subscriptions the disable dropped.
    if (started()) Subscribe();
}

void Agent::OnDisable() {
    DestroyEvents();
    // The movement lives in a data object outside the hero, so the last held direction would
    // otherwise remain there while the hero is disabled.
    if (agentInputData) agentInputData->MovementVector = {};
}

// After a disable both flags are already false, and this second call does nothing.
void Agent::OnDestroy() { DestroyEvents(); }

void Agent::OnApplicationQuit() {
    if (GameClearedVariable) GameClearedVariable->SetValue(false);
}

void Agent::Subscribe() {
    if (!_registration.Join(GameLogicSingletonComponent::singleton.Get(), *this)) {
        engine::Log::Error("Agent on '" + gameObject().name() + "': the scene has no update registry");
    }
    if (_subscribed) return;
    _subscribed = true;
    EnableFaceDirection();
    if (bodyDetector) bodyDetector->WaterCollisionEvent.Add(this, &Agent::HandleWaterCollision);
    if (agentInput) {
        agentInput->OnWeaponChange.Add(this, &Agent::SwapWeapon);
        agentInput->OnSwitchPress.Add(this, &Agent::HandleSwitchPress);
        agentInput->OnSkipTextPress.Add(this, &Agent::HandleSkipTextPress);
    }
    if (agentWeaponManager) agentWeaponManager->OnWeaponSwappedAction.Add(this, &Agent::WeaponSwap);
}

void Agent::DestroyEvents() {
    _registration.Leave(*this);
    if (!_subscribed) return;
    _subscribed = false;
    DisableFaceDirection();
    if (bodyDetector) bodyDetector->WaterCollisionEvent.Remove(this, &Agent::HandleWaterCollision);
    if (agentInput) {
        agentInput->OnWeaponChange.Remove(this, &Agent::SwapWeapon);
        agentInput->OnSwitchPress.Remove(this, &Agent::HandleSwitchPress);
        agentInput->OnSkipTextPress.Remove(this, &Agent::HandleSkipTextPress);
    }
    if (agentWeaponManager) agentWeaponManager->OnWeaponSwappedAction.Remove(this, &Agent::WeaponSwap);
}

void Agent::TransitionToState(State* desiredState) {
    if (!desiredState) return;
    // A dead hero stays dead until its die state has raised the death event.
    if (_agentIsDead && (!stateFactory || desiredState != stateFactory->Die.Get())) return;
    // The old state exits while it is still current, and the new one enters once both references
    // are updated, so Enter can read previousState. Asking for the state already running is not
    // filtered out: it exits and enters again.
    if (State* current = currentState.Get()) current->Exit();
    previousState = currentState;
    currentState = desiredState;
    desiredState->Enter();
    DisplayState();
}

void Agent::DisplayState() {
    State* current = currentState.Get();
    if (!current) return;
    State* previous = previousState.Get();
    // Compares runtime types, so going from one state to another of the same type keeps the name.
    if (!previous || typeid(*previous) != typeid(*current)) stateName = current->TypeName();
}

void Agent::OnUpdate(float deltaTime) {
    if (State* current = currentState.Get()) current->StateUpdate();
    // The timer runs only while a dash delay is pending and must go past the limit, not just reach
    // it: with a delay of 0.5 and frames of 0.25 the sums are 0.25, 0.5 and 0.75, so the third
    // frame ends it.
    if (_delayDash) {
        _timer += deltaTime;
        if (agentData && _timer > agentData->dashDelayTime) {
            _delayDash = false;
            _timer = 0.0f;
        }
    }
}

void Agent::FixedUpdate() {
    State* current = currentState.Get();
    if (!current) return;
    // The order matters: later checks and the states read the flags the earlier ones leave.
    if (climbDetector) {
        climbDetector->CheckCanAscend();
        climbDetector->CheckCanDescend();
    }
    if (ceilingDetector) ceilingDetector->CheckIsHittingCeiling();
    if (sideDetectors) sideDetectors->CheckSideCollisions();
    if (slopeDetector) slopeDetector->SlopeCheck();
    // The state sees this step's climb, ceiling, side and slope results, but the grounded flag
    // from the previous step, since the ground check runs last. Checks after this line still run
    // if the state hands over to another.
    current->StateFixedUpdate();
    if (hangDetector) hangDetector->CanHangCheck();
    if (bodyDetector) bodyDetector->CheckBodyCollision();
    if (jumpPadDetector) jumpPadDetector->CheckJumpPadCollision();
    if (stompDetector && stompDetector->enabled()) stompDetector->CheckStompCollision();
    if (groundDetector && groundDetector->enabled()) groundDetector->CheckIsGrounded();
}

void Agent::SetAgentIsDashing(bool value) {
    _agentIsDashing = value;
    // Ending a dash starts the delay that OnUpdate counts down; starting one leaves the delay flag
    // alone.
    if (!value) _delayDash = true;
}

void Agent::GetHit(engine::GameObject* opponent, engine::Vector2 knockBackVelocity) {
    // Stored before the state is told, so its GetHit can read who struck and how hard.
    opponentHit = opponent;
    opponentKnockBackVelocity = knockBackVelocity;
    if (State* current = currentState.Get()) current->GetHit();
    // Cleared after the state has reacted, so a delay begun by a dash ending inside that reaction
    // is dropped too.
    _delayDash = false;
    _timer = 0.0f;
}

void Agent::AgentDied() {
    // Health above zero refuses the death, and a second call is ignored. Without a Damageable
    // there is no health to ask, so the hero dies at once.
    if (_agentIsDead || (damageable && damageable->CurrentHealth() > 0)) return;
    // Set before the event is raised, so a listener that asks for another state is already turned
    // away by TransitionToState.
    _agentIsDead = true;
    if (instantDeathEvent) instantDeathEvent->Raise();
    if (waterDrownFeedback) waterDrownFeedback->PerformWaterDrownSequence(false);
    if (stateFactory) TransitionToState(stateFactory->GetState(StateType::Die));
}

void Agent::StoreWeapon(WeaponSystem::WeaponData* weaponData) {
    if (agentWeaponManager) agentWeaponManager->StoreWeapon(weaponData);
}

void Agent::SwapPrimaryWeapon(WeaponSystem::WeaponData* weaponData) {
    if (!agentWeaponManager) return;
    agentWeaponManager->ChangePrimaryWeapon(weaponData);
    // Raised directly, without the weapon count and pushable tests that WeaponSwap applies.
    OnWeaponSwapped();
}

void Agent::FaceDirection(engine::Vector2 input) {
    if (agentRenderer) agentRenderer->FaceDirection(input);
}

void Agent::DisableFaceDirection() {
    if (agentInput) agentInput->OnMovement.Remove(this, &Agent::FaceDirection);
    if (agentMobileInput) agentMobileInput->OnMovement.Remove(this, &Agent::FaceDirection);
}

void Agent::EnableFaceDirection() {
    if (agentInput) agentInput->OnMovement.Add(this, &Agent::FaceDirection);
    if (agentMobileInput) agentMobileInput->OnMovement.Add(this, &Agent::FaceDirection);
}

void Agent::SetAgentSequenceState(bool value) {
    if (!stateFactory) return;
    TransitionToState(stateFactory->GetState(value ? StateType::SwitchPressed : StateType::Idle));
}

void Agent::SetGameCleared(bool val) {
    _gameCleared = val;
    if (GameClearedVariable) GameClearedVariable->SetValue(val);
}

void Agent::EndWaterCollision(bool val) {
    // Acts only on true and only in water; false is ignored.
    if (val && bodyDetector && bodyDetector->isInWater && waterDrownFeedback)
        waterDrownFeedback->PerformWaterDrownSequence(false);
}

void Agent::ForceFieldEndEvent() {
    // The drowning countdown resumes once the shield is gone.
    if (bodyDetector && bodyDetector->isInWater) HandleWaterCollision(true);
}

void Agent::ResetToIdleState() { TransitionToState(IdleState.Get()); }

void Agent::UpdatePrimaryWeapon(WeaponSystem::WeaponData* weaponData) {
    if (agentWeaponManager) agentWeaponManager->ChangePrimaryWeapon(weaponData);
    if (stateFactory) {
        // On the ground the hero returns to idle and in the air it falls, but a climbing or
        // hanging hero keeps its state.
        if (IsGrounded())
            TransitionToState(stateFactory->GetState(StateType::Idle));
        else if (!_agentIsClimbing && !_agentIsHanging)
            TransitionToState(stateFactory->GetState(StateType::Fall));
    }
    // Reads currentState again, because the transition above may have replaced it.
    if (State* current = currentState.Get()) current->UpdateAnimation();
}

// A hero that is being hit passes false even when the water event says true. Without a Damageable
// it counts as not hit.
void Agent::HandleWaterCollision(bool value) {
    if (waterDrownFeedback)
        waterDrownFeedback->PerformWaterDrownSequence(value && !(damageable && damageable->IsHit()));
}

void Agent::SwapWeapon() {
    if (!agentWeaponManager || _agentIsAttacking) return;
    agentWeaponManager->SwapWeapon(false, true);
    WeaponSwap();
}

void Agent::WeaponSwap() {
    // With fewer than two weapons there is nothing to swap to, so listeners are not told.
    if (!agentWeaponManager || agentWeaponManager->WeaponCount() < 2) return;
    if (sideDetectors && sideDetectors->onPushable) return;
    OnWeaponSwapped();
}

void Agent::HandleSwitchPress() {
    if (HitSwitchEvent) HitSwitchEvent->Raise();
}

void Agent::HandleSkipTextPress() {
    if (skipTextEvent) skipTextEvent->Raise();
}

WeaponSystem::WeaponData* Agent::CurrentWeapon() const {
    return agentWeaponManager ? agentWeaponManager->GetCurrentWeapon() : nullptr;
}

engine::GameObject& Agent::RootObject() const { return agentInput ? agentInput->gameObject() : gameObject(); }

// Reports the last ground check, and false when there is no detector.
bool Agent::IsGrounded() const { return groundDetector && groundDetector->isGrounded; }

engine::Transform* Agent::WeaponHolder() const {
    return agentWeaponManager ? &agentWeaponManager->transform() : nullptr;
}

void Agent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Agent, engine::Behaviour>("Agent")
        .Field("agentData", &Agent::agentData)
        .Field("agentInputData", &Agent::agentInputData)
        .Field("colliderObject", &Agent::colliderObject)
        .Field("IdleState", &Agent::IdleState)
        .Field("challengeMode", &Agent::challengeMode)
        .Field("OnRespawnRequired", &Agent::OnRespawnRequired)
        .Field("OnAgentDie", &Agent::OnAgentDie)
        .Field("instantDeathEvent", &Agent::instantDeathEvent)
        .Field("HitSwitchEvent", &Agent::HitSwitchEvent)
        .Field("skipTextEvent", &Agent::skipTextEvent)
        .Field("GameClearedVariable", &Agent::GameClearedVariable)
        .Field("extraLifeBars", &Agent::extraLifeBars)
        .Field("ringOfFirePowerup", &Agent::ringOfFirePowerup)
        .Method("GetHit", &Agent::GetHit)
        .Method("AgentDied", &Agent::AgentDied)
        .Method("SetAgentSequenceState", &Agent::SetAgentSequenceState)
        .Method("SetGameCleared", &Agent::SetGameCleared)
        .Method("EndWaterCollision", &Agent::EndWaterCollision)
        .Method("ForceFieldEndEvent", &Agent::ForceFieldEndEvent)
        .Method("ResetToIdleState", &Agent::ResetToIdleState)
        .Method("UpdatePrimaryWeapon", &Agent::UpdatePrimaryWeapon);
}
