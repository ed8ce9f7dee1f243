/*
 * Supplies the steps that the derived moves build on. Advance moves the body and tells of arrival,
 * Complete reports the end or arms a flag, and RunDelayedCompletion counts the armed time in later
 * frames and raises the event. A derived Update must keep calling RunDelayedCompletion while idle,
 * or an armed completion never arrives.
 */
#include "enemies/attacks/TimedAttackMove.h"

#include "core/effects/TrailEffect.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void TimedAttackMove::Awake() { FindParts(true); }

void TimedAttackMove::FindParts(bool searchChildren) {
    _transform = &transform();
    _rb2d = GetComponent<engine::Rigidbody2D>();
    _animator = GetComponent<engine::Animator>();
    if (!searchChildren) return;
    if (!_rb2d) _rb2d = GetComponentInChildren<engine::Rigidbody2D>();
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>();
}

bool TimedAttackMove::Advance(engine::Vector3 end, float speed, float arrivalSquared) {
    engine::Vector3 next = _leg.Step(transform().position(), end, speed);
    transform().SetPosition(next);
    if (trail) trail->StateUpdate();
    // Measured after the move and without z, so arrival shows in the same frame that reaches it.
    return (end.xy() - next.xy()).sqrMagnitude() < arrivalSquared;
}

void TimedAttackMove::Complete() {
    if (delayAfterAttack) {
        _delayAttackCompleted = true;
        return;
    }
    OnAttackCompleted.Invoke();
}

void TimedAttackMove::DisarmCompletion() {
    _delayAttackCompleted = false;
    _timer = 0.0f;
}

void TimedAttackMove::RunDelayedCompletion() {
    if (!_delayAttackCompleted) return;
    _timer += engine::Time::deltaTime();
    // The timer must pass delayTime, not just equal it: with 1.0 and frames of 0.5 the report
    // comes on the third.
    if (!(delayTime < _timer)) return;
    // Disarmed first, so that a new delay armed by a listener is not wiped.
    DisarmCompletion();
    OnAttackCompleted.Invoke();
}

void TimedAttackMove::SetAnimState(int state) {
    static const std::string name = "AnimState";
    if (_animator) _animator->SetInteger(name, state);
}

void TimedAttackMove::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TimedAttackMove, engine::Behaviour>("TimedAttackMove")
        .Field("gameDifficulty", &TimedAttackMove::gameDifficulty)
        .Field("delayAfterAttack", &TimedAttackMove::delayAfterAttack)
        .Field("trail", &TimedAttackMove::trail)
        .Field("delayTime", &TimedAttackMove::delayTime)
        .Field("OnAttackCompleted", &TimedAttackMove::OnAttackCompleted)
        .Method("DelayAttackCompleted", &TimedAttackMove::DelayAttackCompleted);
}
