/*
 * Declares the states, settings and events of the first boss's fight. The public methods fall into
 * two groups: requests that start an attack or a decision, and callbacks that report that an
 * animation has reached its end. All of them lead to the private SetState, which keeps
 * currentState, prevState and the flags in step.
 */
#pragma once

#include "enemies/bosses/BossTimers.h"
#include "enemies/movement/TimedLeg.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Animator;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine
class BoxDetector;
class TrailEffect;

// These numbers are separate from the animator's: platformAttack is 4 here, while its default
// AnimState value is 8.
enum class BossStates {
    idle = 0,
    attackIdle = 1,
    dash = 2,
    groundAttack = 3,
    platformAttack = 4,
    swordAttack = 5,
    startVanishTransition = 6,
    endVanishTransition = 7
};

// The first boss: dashes between two ground points and slams, vanishes to one of two raised
// points to throw bullet volleys, and swings its sword when the scene says so. Its body (Enemy)
// owns health and death; the fight waits for StartStateMachine.
class Boss1Controller : public engine::Behaviour {
public:
    BossStates currentState = BossStates::idle;
    // The state before the latest SetState call; it equals currentState when a state is entered
    // twice in a row.
    BossStates prevState = BossStates::idle;
    // Where a vanish will end. It is meaningful only after VanishToward has set it and keeps its
    // old value afterwards.
    BossStates queuedState = BossStates::idle;
    engine::Ref<engine::Animator> animator;
    engine::Ref<TrailEffect> trailEffect; // optional
    // Values written to the animator's AnimState; the plain idle state writes 0 and has no
    // setting.
    int idleAttackState = 1;
    int dashState = 2;
    int swordSwingState = 5;
    int groundAttackState = 6;
    int platformAttackState = 8;
    float moveSpeed = 0.0f;
    engine::Ref<engine::Transform> leftPoint;
    engine::Ref<engine::Transform> rightPoint;
    engine::Ref<engine::Transform> topLeftPoint;
    engine::Ref<engine::Transform> topRightPoint;
    engine::Ref<engine::Transform> throwTransformPoint;
    float throwAttackExitTime = 2.0f;
    engine::Ref<engine::GameObject> vanishExplosionStart;
    engine::Ref<engine::GameObject> vanishExplosionEnd;
    float slamIntensity = 1.0f;
    float slamFrequency = 1.0f;
    float slamDuration = 1.0f;
    engine::Event<> OnDashStart;
    engine::Event<> OnDashEnd;
    engine::Event<> OnVanishStart;
    engine::Event<> OnVanishEnd;
    engine::Event<> OnGroundAttackStart;
    engine::Event<> OnSwordAttackStart;
    engine::Event<> OnPlatformAttackStart;
    // Carries "left" or "right", the ground point where the slam took place.
    engine::Event<std::string> OnGroundAttackEnd;
    engine::Event<std::string> OnPlatformAttackEnd; // raised by no code
    // Passes the throw point, which may be null, and the horizontal sign of the throw.
    engine::Event<engine::Transform*, int> ThrowBullets;
    // The point the boss stands at or is dashing to; it changes at the start of a dash, not on
    // arrival.
    engine::Ref<engine::Transform> currentPoint;
    int groundAttackIterations = 0;
    int platformAttackIterations = 0;

    void StartStateMachine();
    void DecideNextState();
    void PerformPlatformAttack();
    void PerformSwordAttack();
    void PerformThrowBullets();
    void GroundSlam();
    void GroundSlamEnd();
    void VanishStartOnAnimationEnd();
    void VanishFinishedOnAnimationEnd();

    bool dashing() const { return _dashToPoint; }
    bool swordAttacking() const { return _isSwordAttacking; }
    // The latest draw of DecideNextState; a decision after a sword attack leaves it unchanged.
    int lastCoin() const { return _randomInt; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    // Identifies what a finished timer should do; Update maps each value to its action.
    enum Step { EnterDash, DecideAfterThrows };

    void SetState(BossStates state);
    void PerformGroundAttack();
    void VanishToward(BossStates next);
    void Face(float x);
    void SetAnimState(int value);
    void DashStep();

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<BoxDetector> _boxDetector;
    // True from the start of a dash until arrival, and already false when OnDashEnd is raised.
    bool _dashToPoint = false;
    TimedLeg _leg;
    engine::Vector3 _localScaleVector;
    bool _isSwordAttacking = false;
    BossTimers _timers;
    engine::Ref<engine::Transform> _transform;
    engine::Vector2 _newPosition;
    int _randomInt = 0;
    int _vanishRandomInt = 0;
};
