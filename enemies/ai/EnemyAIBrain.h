#pragma once

#include "core/framework/IUpdateable.h"
#include "core/framework/UpdateRegistration.h"
#include "core/values/References.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

class AIState;
class Enemy;

// Runs an enemy's current state once a frame from the update registry. It never moves the body:
// what the actions ask for goes out as events bound in the scene to the body's components, whose
// completion events come back to the resume operations.
class EnemyAIBrain : public engine::Behaviour, public IUpdateable {
public:
    StringReference DifficultySetting;
    engine::Ref<::Enemy> Enemy; // required: its dead flag is read when enabled
    engine::Ref<engine::GameObject> AIObject;
    engine::Ref<engine::GameObject> Target;
    float AIDelayTime = 1.0f;
    bool DisableOnEasyMode = false;
    engine::Ref<AIState> DefaultState;
    engine::Ref<AIState> CurrentState;
    engine::Ref<AIState> AwakeState;
    engine::Ref<AIState> DieState;
    engine::Ref<AIState> GameSequenceState;

    engine::Event<engine::Vector2> OnMovementEvent;
    engine::Event<engine::Transform*> OnSlideEvent;
    engine::Event<> OnPatrolEvent;
    engine::Event<> OnChaseEvent;
    engine::Event<> OnIdleEvent;
    engine::Event<> OnGuardEvent;
    engine::Event<> OnGuardEndEvent;
    engine::Event<engine::Transform*> OnAttackEvent;
    engine::Event<> OnAttackEndEvent;
    engine::Event<> OnSequenceEvent;
    engine::Event<> OnSequenceEndEvent;
    engine::Event<engine::Transform*> OnDashStartEvent;
    engine::Event<> OnDashEndEvent;

    engine::Rigidbody2D* RigidBody() const { return _rb2d.Get(); }
    bool PauseAIBrain() const { return _pauseAIBrain; }
    void SetPauseAIBrain(bool value) { _pauseAIBrain = value; }
    bool hasDied() const { return _hasDied; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime) override;

    // Requests from the actions; all but the state and animation changes are ignored once dead.
    void ChangeToState(AIState* state);
    void Move(engine::Vector2 movementDirection, engine::Vector2 targetPosition);
    void Attack(engine::Transform* target, bool pauseBrain);
    void DashTowardsTarget(engine::Transform* target, bool pauseBrain);
    void Slide(engine::Transform* target);
    void Patrol();
    void Chase();
    void Idle(bool pauseBrain);
    void Guard(bool pauseBrain);
    void Crouch(bool pauseBrain);
    void Stand(bool pauseBrain);
    void ChangeAnimationState(int animationState);

    // Receivers bound in the scene.
    void EnemyDied();
    void ToggleBrain(bool value);
    void ToggleAIObjectOnGameSequence(bool val);
    void SwitchToGameOverState(int animState);
    void ResumeAIBrain();
    void ResumeAIAfterGuard();
    void ResumeAIAfterAttack();
    void ResumeAIAfterDelay();
    void AwakeOnAttack();
    void SwitchToDefaultState();

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool EasyModeDisables() const;
    void Register();
    void Deregister();
    void PauseIf(bool pauseBrain);

    bool _hasDied = false;
    engine::Ref<AIState> _prevState;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Rigidbody2D> _rb2d;
    bool _pauseAIBrain = false;
    engine::Vector2 _defaultVector;
    int _pausedAnimState = 0;
    bool _resumeAIBrainActivity = false;
    float _timer = 0.0f;
    UpdateRegistration _registration; // kept: leaving searches nothing
};
