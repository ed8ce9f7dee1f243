/*
 * Keeps an agent's speed and direction and writes them to its rigid body. MoveAgent stores the
 * direction and changes the speed, and FixedUpdate turns both into a velocity at each physics
 * step. While isKnockedBack is set, FixedUpdate leaves the body to the impulse, until
 * ResetKnockBack clears the speed and the flag.
 */
#include "enemies/movement/AgentMovement.h"

#include "core/data/AgentMovementDataSO.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
const std::string kAnimState = "AnimState";
}

void AgentMovement::Awake() {
    _rb2d = GetComponent<engine::Rigidbody2D>();
    _animator = GetComponent<engine::Animator>();
}

// Each call applies a whole frame's change, so two calls in one frame count double. With an
// acceleration of 10 and a frame of 0.02 s, the speed rises by 0.2. Without MovementData the speed
// is held at 0.
void AgentMovement::MoveAgent(engine::Vector2 movementInput) {
    _movementDirection = movementInput;
    float acceleration = MovementData ? MovementData->Acceleration : 0.0f;
    float deceleration = MovementData ? MovementData->Decelartion : 0.0f;
    float maxSpeed = MovementData ? MovementData->MaxSpeed : 0.0f;
    float dt = engine::Time::deltaTime();
    if (movementInput.magnitude() > 0.0f)
        _currentVelocity += acceleration * dt;
    else
        _currentVelocity -= deceleration * dt;
    // std::clamp needs an upper bound no lower than the lower one, so a negative MaxSpeed is
    // raised to 0.
    _currentVelocity = std::clamp(_currentVelocity, 0.0f, std::max(maxSpeed, 0.0f));
}

void AgentMovement::FixedUpdate() {
    // Raised before the knock-back test, so listeners hear the speed during a push too.
    OnVelocityChange.Invoke(_currentVelocity);
    // Writing a velocity here during a push would wipe out the impulse.
    if (isKnockedBack || !_rb2d) return;
    switch (_agentMovementDirection) {
    case AgentMovementDirection::VERTICAL:
        // A single axis uses the input component as it is, not normalised: y 0.5 at speed 4 gives
        // 2.
        _velocityVector = {0.0f, _movementDirection.y * _currentVelocity};
        break;
    case AgentMovementDirection::HORIZONTAL:
        _velocityVector = {_movementDirection.x * _currentVelocity, 0.0f};
        break;
    default: {
        float length = _movementDirection.magnitude();
        // Normalised, so only the speed sets the pace: input (3, 4) at speed 5 gives (3, 4), and
        // so does (6, 8). Very short input gives zero rather than a division by almost nothing.
        _velocityVector = length > 0.00001f ? _movementDirection / length * _currentVelocity : engine::Vector2{};
    }
    }
    _rb2d->SetVelocity(_velocityVector);
}

void AgentMovement::StopMovement() {
    _currentVelocity = 0.0f;
    if (_rb2d) _rb2d->SetVelocity({});
}

void AgentMovement::StopMovementOnGap(bool val) {
    // Stops on false, whereas StopMovementOnWall stops on true.
    if (!val && _currentVelocity != 0.0f) StopMovement();
    if (_animator) _animator->SetInteger(kAnimState, stopMovementAnimState);
}

void AgentMovement::StopMovementOnWall(bool val) {
    if (val && _currentVelocity != 0.0f) StopMovement();
}

void AgentMovement::KnockBack(engine::Vector2 direction, float power, float duration) {
    // A push that arrives during another is dropped; it neither adds force nor extends the time.
    if (isKnockedBack) return;
    // A push with no direction (or a broken one) goes nowhere: it must not freeze the enemy either.
    float length = direction.magnitude();
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(length > 0.00001f) || !std::isfinite(length)) return;
    isKnockedBack = true;
    StartRoutine(KnockBackCoroutine(direction / length, power, duration), "KnockBackCoroutine");
}

engine::Routine AgentMovement::KnockBackCoroutine(engine::Vector2 direction, float power, float duration) {
    if (_rb2d) _rb2d->AddForce(direction * power, engine::ForceMode2D::Impulse);
    co_await engine::WaitForSeconds{duration};
    ResetKnockBack();
}

// Ends a push, whether its time is up or a caller cuts it short. It stops all routines of this
// component, so any routine added here later would end with it.
void AgentMovement::ResetKnockBack() {
    StopRoutine("KnockBackCoroutine");
    StopAllRoutines();
    _currentVelocity = 0.0f;
    if (_rb2d) _rb2d->SetVelocity({});
    isKnockedBack = false;
}

void AgentMovement::Reflect(engine::TypeRegistry& registry) {
    registry.Add<AgentMovement, engine::Behaviour>("AgentMovement")
        .Field("MovementData", &AgentMovement::MovementData)
        .Field("_agentMovementDirection", &AgentMovement::_agentMovementDirection)
        .Field("stopMovementAnimState", &AgentMovement::stopMovementAnimState)
        .Field("OnVelocityChange", &AgentMovement::OnVelocityChange)
        .Method("MoveAgent", &AgentMovement::MoveAgent)
        .Method("StopMovement", &AgentMovement::StopMovement)
        .Method("StopMovementOnGap", &AgentMovement::StopMovementOnGap)
        .Method("StopMovementOnWall", &AgentMovement::StopMovementOnWall)
        .Method("KnockBack", &AgentMovement::KnockBack)
        .Method("ResetKnockBack", &AgentMovement::ResetKnockBack);
}
