/*
 * Runs one enemy's state machine and turns the commands of its states into events. While enabled
 * the brain is joined to the scene's update registry, and each OnUpdate runs the current state
 * once unless the brain is paused or dead. Commands such as Attack may pause the brain as they
 * raise their event; it then stands still until one of the resume methods or the delay timer lifts
 * the pause. Death is a separate flag that no resume method clears.
 */
#include "enemies/ai/EnemyAIBrain.h"

#include "enemies/SceneLookups.h"
#include "enemies/ai/AIState.h"
#include "enemies/body/Enemy.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace {
// ChangeAnimationState writes this animator integer and the game sequence toggle reads it back, so
// both must use the same name.
const std::string kAnimState = "AnimState";
}

void EnemyAIBrain::Awake() {
    // A target already assigned is kept; the hero is only the fallback and may be missing too,
    // which OnUpdate allows for.
    if (!Target) Target = FindHeroObject(runtime());
    _animator = GetComponentInChildren<engine::Animator>(true);
    _rb2d = GetComponent<engine::Rigidbody2D>();
}

bool EnemyAIBrain::EasyModeDisables() const { return DisableOnEasyMode && DifficultySetting.Value() == "easy"; }

void EnemyAIBrain::OnEnable() {
    // A dead enemy that is enabled again goes straight back to inactive and never joins the
    // registry.
    if (Enemy && Enemy->Dead()) {
        gameObject().SetActive(false);
        return;
    }
    Register();
    if (EasyModeDisables()) gameObject().SetActive(false);
}

void EnemyAIBrain::Start() {
    if (EasyModeDisables()) gameObject().SetActive(false);
}

void EnemyAIBrain::OnDisable() { Deregister(); }
void EnemyAIBrain::OnDestroy() { Deregister(); }

// The lookup can return null when the scene has no registry, so Join has to accept that.
void EnemyAIBrain::Register() { _registration.Join(FindUpdateRegistry(runtime()), *this); }

// Reached from both OnDisable and OnDestroy, so Leave may run when the brain is no longer joined.
void EnemyAIBrain::Deregister() { _registration.Leave(*this); }

void EnemyAIBrain::OnUpdate(float deltaTime) {
    // The delayed resume is counted while paused or dead.
    if (_resumeAIBrainActivity) {
        _timer += deltaTime;
        // The comparison is strict: with a delay of 1 and ticks of 0.5 the timer reads 0.5, 1.0
        // and 1.5, and the brain resumes on the third tick. The state then runs in that same tick,
        // unless the enemy has died.
        if (AIDelayTime < _timer) {
            _resumeAIBrainActivity = false;
            _timer = 0.0f;
            _pauseAIBrain = false;
            OnAttackEndEvent.Invoke();
            OnDashEndEvent.Invoke();
        }
    }
    if (_hasDied || _pauseAIBrain) return;
    // Without a target the default vector is sent as movement on each tick, and the state still
    // runs afterwards.
    if (!Target) OnMovementEvent.Invoke(_defaultVector);
    // The state is fetched once, so one chosen during UpdateState first runs on the next tick.
    // With no state nothing runs.
    if (AIState* state = CurrentState.Get()) state->UpdateState();
}

void EnemyAIBrain::ChangeToState(AIState* state) { CurrentState = state; }

void EnemyAIBrain::PauseIf(bool pauseBrain) {
    // Only ever sets the pause: passing false leaves an earlier pause in place.
    if (pauseBrain) _pauseAIBrain = true;
}

// The second vector is ignored; only the direction reaches the listeners.
void EnemyAIBrain::Move(engine::Vector2 movementDirection, engine::Vector2) {
    if (_hasDied) return;
    OnMovementEvent.Invoke(movementDirection);
}

void EnemyAIBrain::Attack(engine::Transform* target, bool pauseBrain) {
    if (_hasDied) return;
    // Pausing comes before the event, so a listener that resumes the brain at once is not
    // overruled. The other pausing commands keep this order.
    PauseIf(pauseBrain);
    OnAttackEvent.Invoke(target);
}

void EnemyAIBrain::DashTowardsTarget(engine::Transform* target, bool pauseBrain) {
    if (_hasDied) return;
    PauseIf(pauseBrain);
    OnDashStartEvent.Invoke(target);
}

void EnemyAIBrain::Slide(engine::Transform* target) {
    if (_hasDied) return;
    OnSlideEvent.Invoke(target);
}

void EnemyAIBrain::Patrol() {
    if (_hasDied) return;
    OnPatrolEvent.Invoke();
}

void EnemyAIBrain::Chase() {
    if (_hasDied) return;
    OnChaseEvent.Invoke();
}

void EnemyAIBrain::Idle(bool pauseBrain) {
    if (_hasDied) return;
    PauseIf(pauseBrain);
    OnIdleEvent.Invoke();
}

void EnemyAIBrain::Guard(bool pauseBrain) {
    if (_hasDied) return;
    PauseIf(pauseBrain);
    OnGuardEvent.Invoke();
}

// Crouch and Stand raise no event; their only effect is the optional pause.
void EnemyAIBrain::Crouch(bool pauseBrain) {
    if (_hasDied) return;
    PauseIf(pauseBrain);
}

void EnemyAIBrain::Stand(bool pauseBrain) {
    if (_hasDied) return;
    PauseIf(pauseBrain);
}

void EnemyAIBrain::ChangeAnimationState(int animationState) {
    if (auto* animator = _animator.Get()) animator->SetInteger(kAnimState, animationState);
}

void EnemyAIBrain::EnemyDied() {
    // From here on the commands return early and OnUpdate stops before the state.
    // ChangeAnimationState does not check the flag, so the reset to 0 still goes through.
    _hasDied = true;
    ChangeAnimationState(0);
    CurrentState = nullptr;
}

// True parks the brain: the state is remembered and cleared, and the idle event is raised. False
// brings the remembered state back, or DefaultState if there was none. The pause flag is not
// touched.
void EnemyAIBrain::ToggleBrain(bool value) {
    if (value) {
        _prevState = CurrentState;
        CurrentState = nullptr;
        OnIdleEvent.Invoke();
    } else {
        CurrentState = _prevState ? _prevState : DefaultState;
    }
}

void EnemyAIBrain::ToggleAIObjectOnGameSequence(bool val) {
    _pauseAIBrain = val;
    if (val) {
        OnSequenceEvent.Invoke();
        // Saved before the sequence state runs, so that its actions may change the animation and
        // the old value can still be restored at the end.
        _pausedAnimState = _animator ? _animator->GetInteger(kAnimState) : 0;
        _prevState = CurrentState;
        CurrentState = GameSequenceState;
        // The pause set above keeps OnUpdate from running this state, so it gets its single run
        // here.
        if (AIState* state = CurrentState.Get()) state->UpdateState();
    } else {
        OnSequenceEndEvent.Invoke();
        CurrentState = _prevState ? _prevState : DefaultState;
        ChangeAnimationState(_pausedAnimState);
    }
}

void EnemyAIBrain::SwitchToGameOverState(int animState) {
    // CurrentState is kept, so lifting the pause would carry on from the same state.
    _pauseAIBrain = true;
    ChangeAnimationState(animState);
}

void EnemyAIBrain::ResumeAIBrain() { _pauseAIBrain = false; }

void EnemyAIBrain::ResumeAIAfterGuard() {
    CurrentState = DefaultState;
    _pauseAIBrain = false;
    OnGuardEndEvent.Invoke();
}

// Raises both end events, whether an attack or a dash came before. The default state is set and
// the pause lifted first, so listeners meet a brain that is already running.
void EnemyAIBrain::ResumeAIAfterAttack() {
    CurrentState = DefaultState;
    _pauseAIBrain = false;
    OnAttackEndEvent.Invoke();
    OnDashEndEvent.Invoke();
}

void EnemyAIBrain::ResumeAIAfterDelay() {
    ChangeAnimationState(0);
    // Only arms the countdown in OnUpdate. The timer is not reset here, so a second call during
    // the wait does not extend it. Unlike ResumeAIAfterAttack, this path keeps the current state.
    _resumeAIBrainActivity = true;
}

// Does not lift a pause, and an empty AwakeState leaves the brain with no state to run.
void EnemyAIBrain::AwakeOnAttack() { CurrentState = AwakeState; }

void EnemyAIBrain::SwitchToDefaultState() { CurrentState = DefaultState; }

void EnemyAIBrain::Reflect(engine::TypeRegistry& registry) {
    // The event-raising commands, such as Move and Attack, are not registered; the methods listed
    // switch the state, the pause or the animation.
    registry.Add<EnemyAIBrain, engine::Behaviour>("EnemyAIBrain")
        .Field("DifficultySetting", &EnemyAIBrain::DifficultySetting)
        .Field("Enemy", &EnemyAIBrain::Enemy)
        .Field("AIObject", &EnemyAIBrain::AIObject)
        .Field("Target", &EnemyAIBrain::Target)
        .Field("AIDelayTime", &EnemyAIBrain::AIDelayTime)
        .Field("DisableOnEasyMode", &EnemyAIBrain::DisableOnEasyMode)
        .Field("DefaultState", &EnemyAIBrain::DefaultState)
        .Field("CurrentState", &EnemyAIBrain::CurrentState)
        .Field("AwakeState", &EnemyAIBrain::AwakeState)
        .Field("DieState", &EnemyAIBrain::DieState)
        .Field("GameSequenceState", &EnemyAIBrain::GameSequenceState)
        .Field("OnMovementEvent", &EnemyAIBrain::OnMovementEvent)
        .Field("OnSlideEvent", &EnemyAIBrain::OnSlideEvent)
        .Field("OnPatrolEvent", &EnemyAIBrain::OnPatrolEvent)
        .Field("OnChaseEvent", &EnemyAIBrain::OnChaseEvent)
        .Field("OnIdleEvent", &EnemyAIBrain::OnIdleEvent)
        .Field("OnGuardEvent", &EnemyAIBrain::OnGuardEvent)
        .Field("OnGuardEndEvent", &EnemyAIBrain::OnGuardEndEvent)
        .Field("OnAttackEvent", &EnemyAIBrain::OnAttackEvent)
        .Field("OnAttackEndEvent", &EnemyAIBrain::OnAttackEndEvent)
        .Field("OnSequenceEvent", &EnemyAIBrain::OnSequenceEvent)
        .Field("OnSequenceEndEvent", &EnemyAIBrain::OnSequenceEndEvent)
        .Field("OnDashStartEvent", &EnemyAIBrain::OnDashStartEvent)
        .Field("OnDashEndEvent", &EnemyAIBrain::OnDashEndEvent)
        .Method("ChangeToState", &EnemyAIBrain::ChangeToState)
        .Method("ChangeAnimationState", &EnemyAIBrain::ChangeAnimationState)
        .Method("EnemyDied", &EnemyAIBrain::EnemyDied)
        .Method("ToggleBrain", &EnemyAIBrain::ToggleBrain)
        .Method("ToggleAIObjectOnGameSequence", &EnemyAIBrain::ToggleAIObjectOnGameSequence)
        .Method("SwitchToGameOverState", &EnemyAIBrain::SwitchToGameOverState)
        .Method("ResumeAIBrain", &EnemyAIBrain::ResumeAIBrain)
        .Method("ResumeAIAfterGuard", &EnemyAIBrain::ResumeAIAfterGuard)
        .Method("ResumeAIAfterAttack", &EnemyAIBrain::ResumeAIAfterAttack)
        .Method("ResumeAIAfterDelay", &EnemyAIBrain::ResumeAIAfterDelay)
        .Method("AwakeOnAttack", &EnemyAIBrain::AwakeOnAttack)
        .Method("SwitchToDefaultState", &EnemyAIBrain::SwitchToDefaultState);
}
