#pragma once

#include "enemies/attacks/TimedAttackMove.h"
#include "engine/math/Vector2.h"

// A lunge at the target and back to where it started (shifted by `originalPositionOffset`); the
// way back keeps the normal speed also on "easy". Touching the hero on the way out turns it back.
class LungeAttack : public TimedAttackMove {
public:
    int animationState = 0;
    float lungeSpeed = 1.0f;
    float slowLungeSpeed = 1.0f;
    float originalPositionOffset = 0.0f;
    engine::Event<> OnAttackStarted;

    bool outward() const { return _canAttack; }
    bool returning() const { return _restorePosition; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void PerformLungeAttack(engine::Transform* target);
    void StopLungeAttack() { _canAttack = false; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void TurnBack();

    bool _canAttack = false;
    bool _restorePosition = false;
    engine::Vector2 _originalPosition;
    engine::Vector2 _targetPosition;
    engine::Vector2 _prevPosition;
    float _lungeSpeed = 1.0f;
};
