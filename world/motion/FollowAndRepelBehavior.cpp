/*
 * Moves its object towards a target, or away when the target is too near, one step per registry
 * tick. Start finds the target and picks the normal or easy numbers; CanFollow then switches
 * movement on. In delayMode each CanFollow call also starts a countdown, and its end stops the
 * movement and raises OnDelayEndEvent.
 */
#include "world/motion/FollowAndRepelBehavior.h"

#include "core/framework/GameLogicSingletonComponent.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "world/motion/MotionMath.h"

void FollowAndRepelBehavior::Start() {
    if (targetAgent) {
        engine::GameObject* player = runtime().FindWithTag("Player_Agent");
        // If no tagged player or no Agent beneath it is found, a target assigned beforehand stays
        // in place.
        if (Agent* agent = player ? player->GetComponentInChildren<Agent>() : nullptr) target = &agent->transform();
    }
    // Difficulty is read once, here: a later change has no effect on this object. Without a
    // difficulty variable the normal numbers apply.
    bool easy = gameDifficulty && gameDifficulty->Value == "easy";
    _followSpeed = easy ? easyFollowSpeed : followSpeed;
    _repelSpeed = easy ? easyRepelSpeed : repelSpeed;
    _repelDistance = easy ? easyRepelDistance : repelDistance;
    _repelAmount = easy ? easyRepelAmount : repelAmount;
    _verticalRepelAmount = easy ? easyVerticalRepelAmount : verticalRepelAmount;
}

void FollowAndRepelBehavior::OnEnable() { _registration.Join(GameLogicSingletonComponent::singleton.Get(), *this); }

void FollowAndRepelBehavior::OnDisable() { _registration.Leave(*this); }

// In delayMode either value arms the countdown and restarts a running one. True allows movement
// until the delay ends; false stops it at once, and the event still follows after the delay.
void FollowAndRepelBehavior::CanFollow(bool val) {
    _canFollow = val;
    if (delayMode) {
        _exitFollowAndRepel = true;
        _timer = 0.0f;
    }
}

void FollowAndRepelBehavior::ExitFollowAndRepel() {
    _canFollow = false;
    // Cancels a pending countdown, which would otherwise raise the event a second time.
    _exitFollowAndRepel = false;
    OnDelayEndEvent.Invoke();
}

void FollowAndRepelBehavior::OnUpdate(float deltaTime) {
    if (_exitFollowAndRepel) {
        _timer += deltaTime;
        if (_timer > delayTime) {
            _exitFollowAndRepel = false;
            _canFollow = false;
            _timer = 0.0f;
            // State is settled before the event goes out, so a handler may call CanFollow(true)
            // without having it undone, and movement then resumes in this same tick.
            OnDelayEndEvent.Invoke();
        }
    }
    if (!_canFollow || !target) return;
    engine::Vector3 own = transform().position();
    engine::Vector3 goal = target->position();
    engine::Vector2 offset = engine::Vector2(goal) - engine::Vector2(own);
    // Comparing squares avoids a square root; depth plays no part in the distance.
    if (offset.sqrMagnitude() < _repelDistance * _repelDistance) {
        // Only the sign of x matters. A target exactly above or below counts as not right, so the
        // object flees to the right.
        bool targetRight = offset.normalized().x > 0.0f;
        engine::Vector3 flee{targetRight ? own.x - _repelAmount : own.x + _repelAmount, own.y + _verticalRepelAmount,
                             0.0f};
        // From (0, 0) with the target at (1, 0) and the defaults, the flee point is (-40, 30); at
        // speed 5 a tick of 0.1 moves 0.5 units, to (-0.4, 0.3).
        transform().SetPosition(engine::Vector3::MoveTowards(own, flee, _repelSpeed * deltaTime));
    } else {
        // MoveTowards stops at the goal instead of overshooting on a long tick.
        transform().SetPosition(engine::Vector3::MoveTowards(own, goal, _followSpeed * deltaTime));
    }
}

void FollowAndRepelBehavior::Reflect(engine::TypeRegistry& registry) {
    using F = FollowAndRepelBehavior;
    registry.Add<F, engine::Behaviour>("FollowAndRepelBehavior")
        .Field("gameDifficulty", &F::gameDifficulty)
        .Field("targetAgent", &F::targetAgent)
        .Field("target", &F::target)
        .Field("followSpeed", &F::followSpeed)
        .Field("repelSpeed", &F::repelSpeed)
        .Field("repelDistance", &F::repelDistance)
        .Field("repelAmount", &F::repelAmount)
        .Field("verticalRepelAmount", &F::verticalRepelAmount)
        .Field("easyFollowSpeed", &F::easyFollowSpeed)
        .Field("easyRepelSpeed", &F::easyRepelSpeed)
        .Field("easyRepelDistance", &F::easyRepelDistance)
        .Field("easyRepelAmount", &F::easyRepelAmount)
        .Field("easyVerticalRepelAmount", &F::easyVerticalRepelAmount)
        .Field("delayMode", &F::delayMode)
        .Field("delayTime", &F::delayTime)
        .Field("OnDelayEndEvent", &F::OnDelayEndEvent)
        .Method("CanFollow", &F::CanFollow)
        .Method("ExitFollowAndRepel", &F::ExitFollowAndRepel);
}
