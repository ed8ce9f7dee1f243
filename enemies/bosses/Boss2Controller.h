#pragma once

#include "enemies/bosses/BossTimers.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

enum class DragonBossStates {
    fireballAttackStart = 0,
    fireballAttack = 1,
    movementAttackStart = 2,
    movementAttack = 3
};

// The second boss, a flying dragon: descends to one side for a series of fireball bursts, rises,
// crosses the top of the arena to the other side dropping fireballs at an interval, and so on.
// It makes no projectile itself: its animation states and OnMoveAttackEvent are wired to what does.
class Boss2Controller : public engine::Behaviour {
public:
    DragonBossStates currentState = DragonBossStates::fireballAttackStart;
    DragonBossStates prevState = DragonBossStates::fireballAttackStart;
    float distanceCheck = 0.1f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> dragonHead; // read by no code
    int idleState = 0;
    int attackState = 1;
    int secondaryAttackState = 2;
    float moveSpeed = 5.0f;
    engine::Ref<engine::Transform> leftPoint;
    engine::Ref<engine::Transform> rightPoint;
    engine::Ref<engine::Transform> leftTopPoint;
    engine::Ref<engine::Transform> rightTopPoint;
    int numOfFireballAttacks = 3;
    int fireballAttackEndDelay = 3; // whole seconds
    float fireballMovementAttackDelay = 0.5f;
    engine::Event<engine::Transform*> OnMovementEvent;
    engine::Event<> OnMoveAttackEvent;
    engine::Ref<engine::Transform> currentPoint;

    void StartStateMachine();
    void PerformNextFireballAttack();
    void PerformNextMovementFireballAttack();
    void StopMovement() { _canMove = false; }

    bool flying() const { return _canMove; }
    bool movementAttacking() const { return _movementAttack; }
    int fireballAttackIteration() const { return _fireballAttackIteration; }
    bool fireballAttacking() const { return _isFireballAttacking; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    enum Step { StartMoveAttack };

    void SetState(DragonBossStates state);
    void MoveAttackStart();
    void Arrive();
    void SetAnimState(int value);

    engine::Ref<engine::Transform> _transform;
    float _step = 0.0f;
    float _distance = 0.0f;
    bool _canMove = false;
    bool _movementAttack = false;
    int _fireballAttackIteration = 0;
    bool _isFireballAttacking = false;
    bool _dropping = false;   // the drop routine is running
    float _nextDropIn = 0.0f; // game seconds to its next wake
    BossTimers _timers;
};
