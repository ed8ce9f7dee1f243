#pragma once

#include "enemies/bosses/BossTimers.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine
class EnemyDataSO;
class GameEvent;
class StringVariable;

enum class DemonBossStates {
    introStart = 0,
    horizontalAttackStart = 1,
    horizontalAttack = 2,
    centerAttackStart = 3,
    centerAttack = 4,
    startVanishTransition = 5,
    endVanishTransition = 6,
    shieldDestroyed = 7,
    shieldDestroyedExit = 8,
    phase2exitStart = 9,
    phase2exit = 10,
    targetedAttack = 11
};
enum class DemonBossAttackPhase { phase1 = 1, phase2 = 2, phase3 = 3 };
enum class StateMachineStatus { playing = 1, paused = 2 };

// The final boss in three phases: behind its shield it sweeps between the sides and slams the
// centre; with the shield broken it rages, then teleports between the same attacks; from half
// health it alternates targeted shots from two middle points with centre slams. While paused every
// state change is swallowed. Its fireballs come from DemonBossFireballController, through events.
class Boss3Controller : public engine::Behaviour {
public:
    EnemyDataSO* bossData = nullptr;
    StringVariable* difficultySetting = nullptr;
    StateMachineStatus stateMachineStatus = StateMachineStatus::playing;
    DemonBossAttackPhase attackPhase = DemonBossAttackPhase::phase1;
    DemonBossStates currentState = DemonBossStates::introStart;
    DemonBossStates prevState = DemonBossStates::introStart;
    DemonBossStates queuedState = DemonBossStates::introStart;
    float exitIntroTime = 2.0f;
    float exitCenterAttackTime = 2.0f;
    float exitTargetedAttackTime = 2.0f;
    float exitHorizontalAttackTime = 2.0f;
    float exitShieldDestroyedTime = 3.0f;
    int enemyHealth = 0;
    int enemyShieldHealth = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Animator> animator;
    int secondaryAttackAnimationState = 1;
    int angryAnimationState = 2;
    int laughAnimationState = 3;
    float moveSpeed = 5.0f;
    float distanceCheck = 0.1f;
    engine::Ref<engine::Transform> leftPoint;
    engine::Ref<engine::Transform> rightPoint;
    engine::Ref<engine::Transform> centerPoint;
    engine::Ref<engine::Transform> leftPointMiddle;
    engine::Ref<engine::Transform> rightPointMiddle;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::Transform> trailEffectAngrySide;
    engine::Ref<engine::GameObject> vanishExplosionStart;
    engine::Ref<engine::GameObject> vanishExplosionEnd;
    GameEvent* groundFireEvent = nullptr;     // used by no code
    GameEvent* StartFireballsEvent = nullptr; // used by no code
    engine::Event<> OnVanishStart;
    engine::Event<> OnVanishEnd;
    engine::Event<> OnMoveAttackEvent;
    engine::Event<> OnMoveAttackEndEvent;
    engine::Event<> OnGroundAttackEvent;
    engine::Event<> OnTargetedAttackEvent;
    engine::Event<> OnTargetedAttackExitEvent;
    engine::Event<> OnPhaseChangedEvent;
    engine::Event<> OnShieldDestroyedEvent;

    void StartStateMachine();
    void OnGroundAttackEnded();
    void OnTargetedAttackEnded();
    void ShieldExplosionEnd();
    void TrackEnemyShieldHealth(int health);
    void TrackEnemyHealth(int health);
    void KillStateMachine();
    void VanishStartOnAnimationEnd();
    void VanishFinishedOnAnimationEnd();

    engine::Transform* destination() const { return _currentPoint.Get(); }
    bool moving() const { return _canMove; }
    int phase2ExitHealth() const { return _phase2ExitHealth; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    // Steps that wait: each enters a state, or resumes play and then enters one.
    enum Step { ToHorizontalStart, ToCenterStart, ToVanish, ToVanishAfterTargeted, ResumeToPhase2, ResumeToPhase3 };

    void SetState(DemonBossStates state);
    void NextAction();
    void PhaseOneNext();
    void PhaseTwoNext();
    void PhaseThreeNext();
    void RunStep(int step);
    void Face(float x);
    void SetTrailScale(float x);
    void SetAnimState(int value);

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _currentPoint;
    float _step = 0.0f;
    float _distance = 0.0f;
    bool _canMove = false;
    int _randomHorizontalAttackPoint = 0;
    int _vanishRandomInt = 0;
    bool _pauseStateMachine = false; // used by no code
    engine::Vector3 _localScaleVector;
    engine::Vector3 _trailScaleVector;
    int _phase2ExitHealth = 0;
    BossTimers _timers;
};
