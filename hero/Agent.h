#pragma once

#include "core/framework/IUpdateable.h"
#include "core/framework/UpdateRegistration.h"
#include "core/values/References.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Animator;
class CapsuleCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

namespace WeaponSystem {
class WeaponData;
}

class AgentDataSO;
class AgentInputDataSO;
class AgentInput;
class AgentAnimation;
class AgentRenderer;
class AgentWeaponManager;
class BodyDetector;
class BoolVariable;
class CeilingDetector;
class GameEvent;
class GroundDetector;
class JumpPadDetector;
class SideDetectors;
class SlopeDetector;
class State;
class StateFactory;
class StompDetector;

// Parts that later layers bring; the hero skips them while they are missing.
class AgentMobileInput;
class ClimbDetector;
class Damageable;
class DashCollisionDetector;
class HangDetector;
class TrailEffect;
class WaterDrownFeedback;

// The hero: gathers its parts, owns the current state and is the one place it changes. Each frame
// the update registry runs the state; each physics step it refreshes the detectors in a fixed order.
class Agent : public engine::Behaviour, public IUpdateable {
public:
    AgentDataSO* agentData = nullptr;
    AgentInputDataSO* agentInputData = nullptr;
    engine::Ref<engine::GameObject> colliderObject;
    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::Ref<AgentInput> agentInput;
    engine::Ref<AgentMobileInput> agentMobileInput;
    engine::Ref<AgentAnimation> animationManager;
    engine::Ref<AgentRenderer> agentRenderer;
    engine::Ref<GroundDetector> groundDetector;
    engine::Ref<JumpPadDetector> jumpPadDetector;
    engine::Ref<StompDetector> stompDetector;
    engine::Ref<SlopeDetector> slopeDetector;
    engine::Ref<ClimbDetector> climbDetector;
    engine::Ref<HangDetector> hangDetector;
    engine::Ref<CeilingDetector> ceilingDetector;
    engine::Ref<DashCollisionDetector> dashCollisionDetector;
    engine::Ref<SideDetectors> sideDetectors;
    engine::Ref<BodyDetector> bodyDetector;
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<WaterDrownFeedback> waterDrownFeedback;
    engine::Ref<Damageable> damageable;
    engine::Ref<engine::Animator> animator;
    engine::Ref<TrailEffect> trailEffect;
    engine::Ref<State> currentState;
    engine::Ref<State> previousState;
    engine::Ref<State> IdleState;
    bool challengeMode = false;
    bool endLevelReached = false;
    engine::Ref<engine::GameObject> opponentHit;
    engine::Vector2 opponentKnockBackVelocity;
    engine::Ref<AgentWeaponManager> agentWeaponManager;
    engine::Ref<StateFactory> stateFactory;
    engine::Event<> OnRespawnRequired;
    engine::Event<> OnAgentDie;
    engine::Callback<> OnWeaponSwapped;
    GameEvent* instantDeathEvent = nullptr;
    GameEvent* HitSwitchEvent = nullptr;
    GameEvent* skipTextEvent = nullptr;
    BoolVariable* GameClearedVariable = nullptr;
    StringReference extraLifeBars;
    BoolReference ringOfFirePowerup;
    std::string stateName;

    bool GameCleared() const { return _gameCleared; }
    bool AgentIsDead() const { return _agentIsDead; }
    bool AgentIsAttacking() const { return _agentIsAttacking; }
    void SetAgentIsAttacking(bool value) { _agentIsAttacking = value; }
    bool AgentIsDashing() const { return _agentIsDashing; }
    void SetAgentIsDashing(bool value);
    bool AgentIsClimbing() const { return _agentIsClimbing; }
    void SetAgentIsClimbing(bool value) { _agentIsClimbing = value; }
    bool AgentIsHanging() const { return _agentIsHanging; }
    void SetAgentIsHanging(bool value) { _agentIsHanging = value; }
    bool DelayDash() const { return _delayDash; }
    void SetDelayDash(bool value) { _delayDash = value; }

    // The one way to change state; a request for no state is ignored, and once the hero is dead
    // only the die state is taken.
    void TransitionToState(State* desiredState);
    void GetHit(engine::GameObject* opponent, engine::Vector2 knockBackVelocity);
    void AgentDied();
    void StoreWeapon(WeaponSystem::WeaponData* weaponData);
    void SwapPrimaryWeapon(WeaponSystem::WeaponData* weaponData);
    void DisableFaceDirection();
    void EnableFaceDirection();

    // Bound in the scene.
    void SetAgentSequenceState(bool value);
    void SetGameCleared(bool val);
    void EndWaterCollision(bool val);
    void ForceFieldEndEvent();
    void ResetToIdleState();
    void UpdatePrimaryWeapon(WeaponSystem::WeaponData* weaponData);

    // The weapon in hand, whose sequences the states draw; none without a weapon manager.
    WeaponSystem::WeaponData* CurrentWeapon() const;
    // The object that carries the input: the hero's root, which moving platforms carry.
    engine::GameObject& RootObject() const;
    bool IsGrounded() const;
    // The transform that carries the weapons; none without a weapon manager.
    engine::Transform* WeaponHolder() const;

    void OnUpdate(float deltaTime) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    UpdateRegistration _registration; // the registry it joined: leaving it searches nothing
    void InitializeAgent();
    void DisplayState();
    void Subscribe();
    void DestroyEvents();
    void HandleWaterCollision(bool value);
    void SwapWeapon();
    void WeaponSwap();
    void HandleSwitchPress();
    void HandleSkipTextPress();
    void FaceDirection(engine::Vector2 input);

    bool _gameCleared = false;
    bool _agentIsDead = false;
    bool _agentIsAttacking = false;
    bool _agentIsDashing = false;
    bool _agentIsClimbing = false;
    bool _agentIsHanging = false;
    bool _delayDash = false;
    float _timer = 0.0f;
    bool _subscribed = false;
};
