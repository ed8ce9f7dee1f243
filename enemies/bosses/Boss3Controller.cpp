/*
 * Drives the fight as a state machine. SetState carries out the entry action of a state;
 * FixedUpdate flies toward _currentPoint and on arrival NextAction picks what follows, while waits
 * go through _timers and come back through RunStep. Slams and targeted shots end instead by a call
 * to OnGroundAttackEnded or OnTargetedAttackEnded. A teleport needs queuedState set beforehand:
 * the end of the first explosion moves the hidden boss, and the end of the second enters
 * queuedState. Start has to run before StartStateMachine, since it sets the first destination and
 * the half-health mark.
 */
#include "enemies/bosses/Boss3Controller.h"

#include "core/data/EnemyDataSO.h"
#include "core/events/GameEvent.h"
#include "core/utils/Utils.h"
#include "core/values/StringVariable.h"
#include "enemies/bosses/BossMoves.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "world/props/AnimationRelays.h"

// FixedUpdate and Face use _transform without a null check, so it has to be set before either
// runs.
void Boss3Controller::Awake() { _transform = &transform(); }

// Prepares the fight without entering a state: _canMove is false until StartStateMachine runs, so
// the boss waits where it stands.
void Boss3Controller::Start() {
    int health = 0;
    if (bossData)
        health =
            difficultySetting && difficultySetting->Value == "easy" ? bossData->MaxHealthEasyMode : bossData->MaxHealth;
    // Integer division rounds down: a maximum of 101 gives 50, and phase 2 then ends at 50 or
    // below. Without bossData the mark is 0.
    _phase2ExitHealth = health / 2;
    stateMachineStatus = StateMachineStatus::playing;
    // introStart sets no destination of its own, so the intro flies here. Being at the centre also
    // makes the first horizontal attack draw a random side.
    _currentPoint = centerPoint;
    attackPhase = DemonBossAttackPhase::phase1;
    if (vanishExplosionStart)
        if (auto* vanish = vanishExplosionStart->GetComponent<VanishExplosion>())
            vanish->OnAnimationFinished.Add(this, &Boss3Controller::VanishStartOnAnimationEnd);
    if (vanishExplosionEnd)
        if (auto* vanish = vanishExplosionEnd->GetComponent<VanishExplosion>())
            vanish->OnAnimationFinished.Add(this, &Boss3Controller::VanishFinishedOnAnimationEnd);
    if (shield) shield->SetActive(true);
}

// Removes the same two handlers that Start added, looking each component up again because no
// pointer to it is kept.
void Boss3Controller::OnDestroy() {
    if (vanishExplosionStart)
        if (auto* vanish = vanishExplosionStart->GetComponent<VanishExplosion>())
            vanish->OnAnimationFinished.Remove(this, &Boss3Controller::VanishStartOnAnimationEnd);
    if (vanishExplosionEnd)
        if (auto* vanish = vanishExplosionEnd->GetComponent<VanishExplosion>())
            vanish->OnAnimationFinished.Remove(this, &Boss3Controller::VanishFinishedOnAnimationEnd);
}

void Boss3Controller::SetAnimState(int value) {
    if (animator) animator->SetInteger("AnimState", value);
}

void Boss3Controller::StartStateMachine() { SetState(DemonBossStates::introStart); }

// Some states pass straight on to another by calling this again. Both state fields are written
// before the switch so that nested calls leave them right: in phase 2, entering
// horizontalAttackStart ends with prevState horizontalAttackStart and currentState
// horizontalAttack.
void Boss3Controller::SetState(DemonBossStates state) {
    // The request is dropped, not kept for later. Code that resumes must therefore set playing
    // before it calls, and code that enters a state and then pauses must call first.
    if (stateMachineStatus == StateMachineStatus::paused) return;
    prevState = currentState;
    currentState = state;
    switch (state) {
    case DemonBossStates::introStart:
        _canMove = true;
        SetAnimState(laughAnimationState);
        break;
    case DemonBossStates::horizontalAttackStart:
        // In phase 2 the teleport has already put the boss at a side, so the flight there is
        // skipped.
        if (attackPhase == DemonBossAttackPhase::phase2) {
            SetState(DemonBossStates::horizontalAttack);
        } else if (attackPhase == DemonBossAttackPhase::phase1) {
            // From the centre the side is drawn, -1 for left and otherwise right; from a side the
            // boss flies to the opposite one.
            if (_currentPoint == centerPoint) {
                _randomHorizontalAttackPoint = Utils::RandomDirection();
                _currentPoint = _randomHorizontalAttackPoint == -1 ? leftPoint : rightPoint;
            } else {
                _currentPoint = _currentPoint == leftPoint ? rightPoint : leftPoint;
            }
            _canMove = true;
        }
        break;
    case DemonBossStates::horizontalAttack:
        // _currentPoint is still the side where the boss now is, so flipping it makes the sweep
        // cross the arena: from leftPoint it goes to rightPoint.
        _currentPoint = _currentPoint == leftPoint ? rightPoint : leftPoint;
        OnMoveAttackEvent.Invoke();
        _canMove = true;
        break;
    case DemonBossStates::centerAttackStart:
        _currentPoint = centerPoint;
        // Phase 1 flies to the centre and slams on arrival; in phase 2 the teleport has already
        // placed the boss there.
        if (attackPhase == DemonBossAttackPhase::phase1)
            _canMove = true;
        else
            SetState(DemonBossStates::centerAttack);
        break;
    case DemonBossStates::centerAttack:
        // Nothing here ends the slam: the cycle goes on when OnGroundAttackEnded is called.
        OnGroundAttackEvent.Invoke();
        break;
    case DemonBossStates::startVanishTransition:
        if (vanishExplosionStart) vanishExplosionStart->SetActive(true);
        // Alpha 0 hides the sprite while the boss is moved; VanishFinishedOnAnimationEnd brings it
        // back.
        if (spriteRenderer) spriteRenderer->SetColor({1, 1, 1, 0});
        OnVanishStart.Invoke();
        break;
    case DemonBossStates::endVanishTransition:
        if (vanishExplosionEnd) vanishExplosionEnd->SetActive(true);
        OnVanishEnd.Invoke();
        break;
    case DemonBossStates::shieldDestroyed:
        SetAnimState(angryAnimationState);
        OnShieldDestroyedEvent.Invoke();
        break;
    case DemonBossStates::shieldDestroyedExit:
        // The phase changes before the teleport because VanishStartOnAnimationEnd and the state
        // entered after it both choose by phase.
        attackPhase = DemonBossAttackPhase::phase2;
        queuedState = DemonBossStates::horizontalAttackStart;
        SetState(DemonBossStates::startVanishTransition);
        break;
    case DemonBossStates::phase2exitStart:
        // Clearing comes first, or it would wipe the resume step scheduled below. It also drops a
        // waiting ToVanish that could outlast the pause. Further hits during the pause do not
        // restart the wait, as SetState returns before reaching this.
        _timers.Clear();
        stateMachineStatus = StateMachineStatus::paused;
        _timers.After(exitShieldDestroyedTime, ResumeToPhase3);
        break;
    case DemonBossStates::phase2exit:
        attackPhase = DemonBossAttackPhase::phase3;
        OnPhaseChangedEvent.Invoke();
        queuedState = DemonBossStates::targetedAttack;
        SetState(DemonBossStates::startVanishTransition);
        break;
    case DemonBossStates::targetedAttack:
        OnTargetedAttackEvent.Invoke();
        break;
    }
}

// The timers also run while paused, and the two resume steps depend on that, since they are what
// ends a pause.
void Boss3Controller::Update() {
    _timers.Tick(engine::Time::deltaTime(), [this](int step) { RunStep(step); });
}

void Boss3Controller::RunStep(int step) {
    switch (step) {
    case ToHorizontalStart:
        SetState(DemonBossStates::horizontalAttackStart);
        break;
    case ToCenterStart:
        SetState(DemonBossStates::centerAttackStart);
        break;
    case ToVanish:
        SetState(DemonBossStates::startVanishTransition);
        break;
    case ToVanishAfterTargeted:
        // The exit event goes out after this call, so its listeners run once the vanish has begun.
        SetState(DemonBossStates::startVanishTransition);
        OnTargetedAttackExitEvent.Invoke();
        break;
    case ResumeToPhase2:
        // Play has to resume first, or SetState would drop the change and the fight would stay in
        // its old state.
        stateMachineStatus = StateMachineStatus::playing;
        SetState(DemonBossStates::shieldDestroyedExit);
        break;
    case ResumeToPhase3:
        stateMachineStatus = StateMachineStatus::playing;
        SetState(DemonBossStates::phase2exit);
        break;
    }
}

// Moves by at most moveSpeed times the fixed step: 5 units per second at a step of 0.02 s gives
// 0.1 per call. The distance is taken after the move, so arrival is noticed in the same call.
void Boss3Controller::FixedUpdate() {
    if (stateMachineStatus == StateMachineStatus::paused || !_canMove || !_currentPoint) return;
    _step = moveSpeed * engine::Time::fixedDeltaTime();
    _transform->SetPosition(boss_moves::StepToward(_transform->position(), _currentPoint->position(), moveSpeed,
                                                   engine::Time::fixedDeltaTime()));
    _distance = boss_moves::SquaredDistance(_transform->position(), _currentPoint->position());
    if (!boss_moves::Arrived(_distance, distanceCheck)) return;
    // Cleared before NextAction, which may start the next flight at once: arriving in
    // horizontalAttackStart enters horizontalAttack, which sets _canMove again. Clearing it
    // afterwards would cancel that sweep.
    _canMove = false;
    NextAction();
}

void Boss3Controller::NextAction() {
    if (attackPhase == DemonBossAttackPhase::phase1)
        PhaseOneNext();
    else
        PhaseTwoNext();
}

// Reads currentState as the thing that has just finished, whether a flight or a slam. The cycle is
// fly to a side, sweep, wait, fly to the centre, slam, wait, and back to a side.
void Boss3Controller::PhaseOneNext() {
    switch (currentState) {
    case DemonBossStates::introStart:
        _timers.After(exitIntroTime, ToHorizontalStart);
        break;
    case DemonBossStates::horizontalAttackStart:
        SetState(DemonBossStates::horizontalAttack);
        break;
    case DemonBossStates::horizontalAttack:
        OnMoveAttackEndEvent.Invoke();
        _timers.After(exitHorizontalAttackTime, ToCenterStart);
        break;
    case DemonBossStates::centerAttackStart:
        SetState(DemonBossStates::centerAttack);
        break;
    case DemonBossStates::centerAttack:
        _timers.After(exitCenterAttackTime, ToHorizontalStart);
        break;
    default:
        break;
    }
}

// Where phase 1 waits and then flies, this waits and then teleports. queuedState names the attack
// that follows the teleport, and is read only when the explosions finish.
void Boss3Controller::PhaseTwoNext() {
    switch (currentState) {
    case DemonBossStates::horizontalAttackStart:
        SetState(DemonBossStates::horizontalAttack);
        break;
    case DemonBossStates::horizontalAttack:
        OnMoveAttackEndEvent.Invoke();
        queuedState = DemonBossStates::centerAttackStart;
        _timers.After(exitHorizontalAttackTime, ToVanish);
        break;
    case DemonBossStates::centerAttackStart:
        SetState(DemonBossStates::centerAttack);
        break;
    case DemonBossStates::centerAttack:
        queuedState = DemonBossStates::horizontalAttackStart;
        _timers.After(exitCenterAttackTime, ToVanish);
        break;
    default:
        break;
    }
}

// Swaps slams and targeted shots, with a teleport between them. It queues centerAttack and not
// centerAttackStart, because VanishStartOnAnimationEnd tests for exactly that value when it places
// the boss in this phase.
void Boss3Controller::PhaseThreeNext() {
    if (currentState == DemonBossStates::centerAttack) {
        queuedState = DemonBossStates::targetedAttack;
        _timers.After(exitCenterAttackTime, ToVanish);
    } else if (currentState == DemonBossStates::targetedAttack) {
        queuedState = DemonBossStates::centerAttack;
        _timers.After(exitTargetedAttackTime, ToVanishAfterTargeted);
    }
}

void Boss3Controller::OnGroundAttackEnded() {
    // A slam that ends after the shield has broken schedules nothing; the shield sequence decides
    // what follows.
    if (currentState == DemonBossStates::shieldDestroyed) return;
    // Phase 3 is split off here because NextAction sends everything but phase 1 to PhaseTwoNext,
    // which would queue a horizontal attack after a slam.
    if (attackPhase == DemonBossAttackPhase::phase3)
        PhaseThreeNext();
    else
        NextAction();
}

void Boss3Controller::OnTargetedAttackEnded() {
    if (attackPhase == DemonBossAttackPhase::phase3)
        PhaseThreeNext();
    else
        NextAction();
}

void Boss3Controller::TrackEnemyShieldHealth(int health) {
    enemyShieldHealth = health;
    if (health > 0) return;
    OnPhaseChangedEvent.Invoke();
    _canMove = false;
    // The state is entered before the pause, since SetState drops requests while paused. The way
    // back to play is the ResumeToPhase2 step that ShieldExplosionEnd schedules.
    SetState(DemonBossStates::shieldDestroyed);
    stateMachineStatus = StateMachineStatus::paused;
}

// The wait counts from the end of the explosion, not from the moment the shield breaks.
void Boss3Controller::ShieldExplosionEnd() { _timers.After(exitShieldDestroyedTime, ResumeToPhase2); }

void Boss3Controller::TrackEnemyHealth(int health) {
    enemyHealth = health;
    if (attackPhase == DemonBossAttackPhase::phase2 && health <= _phase2ExitHealth)
        SetState(DemonBossStates::phase2exitStart);
}

// Clearing the timers matters as much as the pause, since a pending resume step would set playing
// again.
void Boss3Controller::KillStateMachine() {
    _timers.Clear();
    stateMachineStatus = StateMachineStatus::paused;
}

void Boss3Controller::Face(float x) {
    _localScaleVector = _transform->localScale();
    _localScaleVector.x = x;
    _transform->SetLocalScale(_localScaleVector);
}

void Boss3Controller::SetTrailScale(float x) {
    if (!trailEffectAngrySide) return;
    _trailScaleVector = trailEffectAngrySide->localScale();
    _trailScaleVector.x = x;
    trailEffectAngrySide->SetLocalScale(_trailScaleVector);
}

void Boss3Controller::VanishStartOnAnimationEnd() {
    if (vanishExplosionStart) vanishExplosionStart->SetActive(false);
    _vanishRandomInt = Utils::RandomDirection();
    // Before phase 3 the chosen point also steers the next sweep: a draw of -1 places the boss at
    // leftPoint, and horizontalAttack then flips the target to rightPoint.
    if (attackPhase != DemonBossAttackPhase::phase3) {
        if (queuedState == DemonBossStates::centerAttackStart)
            _currentPoint = centerPoint;
        else if (queuedState == DemonBossStates::horizontalAttackStart)
            _currentPoint = _vanishRandomInt == -1 ? leftPoint : rightPoint;
    } else if (queuedState == DemonBossStates::centerAttack) {
        _currentPoint = centerPoint;
        Face(1.0f);
        SetTrailScale(1.0f);
        SetAnimState(angryAnimationState);
    } else if (queuedState == DemonBossStates::targetedAttack) {
        _currentPoint = _vanishRandomInt == -1 ? leftPointMiddle : rightPointMiddle;
        // The left middle point gives a facing of -1 and a trail scale of 1, the right one 1 and
        // -1. At the centre both are 1.
        float facing = _currentPoint == leftPointMiddle ? -1.0f : 1.0f;
        Face(facing);
        SetTrailScale(-facing);
        SetAnimState(secondaryAttackAnimationState);
    }
    // The jump happens while the sprite is hidden. A queuedState that matches no branch above
    // leaves _currentPoint as it was.
    if (_currentPoint) _transform->SetPosition(_currentPoint->position());
    SetState(DemonBossStates::endVanishTransition);
}

// Shows the boss again at its new place, then enters the state that was queued before the teleport
// began.
void Boss3Controller::VanishFinishedOnAnimationEnd() {
    if (vanishExplosionEnd) vanishExplosionEnd->SetActive(false);
    if (spriteRenderer) spriteRenderer->SetColor({1, 1, 1, 1});
    SetState(queuedState);
}

// Members are registered under string names, so renaming one in code does not rename its string.
// Running state such as _canMove, _currentPoint and the timers is not registered.
void Boss3Controller::Reflect(engine::TypeRegistry& registry) {
    using Self = Boss3Controller;
    registry.Add<Boss3Controller, engine::Behaviour>("Boss3Controller")
        .Field("bossData", &Self::bossData)
        .Field("difficultySetting", &Self::difficultySetting)
        .Field("stateMachineStatus", &Self::stateMachineStatus)
        .Field("attackPhase", &Self::attackPhase)
        .Field("currentState", &Self::currentState)
        .Field("prevState", &Self::prevState)
        .Field("queuedState", &Self::queuedState)
        .Field("exitIntroTime", &Self::exitIntroTime)
        .Field("exitCenterAttackTime", &Self::exitCenterAttackTime)
        .Field("exitTargetedAttackTime", &Self::exitTargetedAttackTime)
        .Field("exitHorizontalAttackTime", &Self::exitHorizontalAttackTime)
        .Field("exitShieldDestroyedTime", &Self::exitShieldDestroyedTime)
        .Field("enemyHealth", &Self::enemyHealth)
        .Field("enemyShieldHealth", &Self::enemyShieldHealth)
        .Field("spriteRenderer", &Self::spriteRenderer)
        .Field("animator", &Self::animator)
        .Field("secondaryAttackAnimationState", &Self::secondaryAttackAnimationState)
        .Field("angryAnimationState", &Self::angryAnimationState)
        .Field("laughAnimationState", &Self::laughAnimationState)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("distanceCheck", &Self::distanceCheck)
        .Field("leftPoint", &Self::leftPoint)
        .Field("rightPoint", &Self::rightPoint)
        .Field("centerPoint", &Self::centerPoint)
        .Field("leftPointMiddle", &Self::leftPointMiddle)
        .Field("rightPointMiddle", &Self::rightPointMiddle)
        .Field("shield", &Self::shield)
        .Field("trailEffectAngrySide", &Self::trailEffectAngrySide)
        .Field("vanishExplosionStart", &Self::vanishExplosionStart)
        .Field("vanishExplosionEnd", &Self::vanishExplosionEnd)
        .Field("groundFireEvent", &Self::groundFireEvent)
        .Field("StartFireballsEvent", &Self::StartFireballsEvent)
        .Field("OnVanishStart", &Self::OnVanishStart)
        .Field("OnVanishEnd", &Self::OnVanishEnd)
        .Field("OnMoveAttackEvent", &Self::OnMoveAttackEvent)
        .Field("OnMoveAttackEndEvent", &Self::OnMoveAttackEndEvent)
        .Field("OnGroundAttackEvent", &Self::OnGroundAttackEvent)
        .Field("OnTargetedAttackEvent", &Self::OnTargetedAttackEvent)
        .Field("OnTargetedAttackExitEvent", &Self::OnTargetedAttackExitEvent)
        .Field("OnPhaseChangedEvent", &Self::OnPhaseChangedEvent)
        .Field("OnShieldDestroyedEvent", &Self::OnShieldDestroyedEvent)
        .Method("StartStateMachine", &Self::StartStateMachine)
        .Method("OnGroundAttackEnded", &Self::OnGroundAttackEnded)
        .Method("OnTargetedAttackEnded", &Self::OnTargetedAttackEnded)
        .Method("ShieldExplosionEnd", &Self::ShieldExplosionEnd)
        .Method("TrackEnemyShieldHealth", &Self::TrackEnemyShieldHealth)
        .Method("TrackEnemyHealth", &Self::TrackEnemyHealth)
        .Method("KillStateMachine", &Self::KillStateMachine)
        .Method("VanishStartOnAnimationEnd", &Self::VanishStartOnAnimationEnd)
        .Method("VanishFinishedOnAnimationEnd", &Self::VanishFinishedOnAnimationEnd);
}
