#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "hero/animation/AnimationType.h"
#include "hero/states/StateType.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

class Agent;

// A state of the hero's state machine. It listens to the hero's input only while it is current
// (between Enter and Exit) and carries the rules most states share: the jump test, falling
// through a one-way platform, the dash gate, the attack choice and the fall test.
class State : public engine::Behaviour {
public:
    using Sequence = std::vector<engine::Sprite*>;

    engine::Ref<Agent> agent;
    bool inlineAnimation = false;
    bool playRandomVoiceSound = false;
    float animationSpeedMultiplier = 1.0f;
    float spriteIndex = 0.0f;
    engine::Vector2 attackStartAndEndFrame;
    Sequence animationSprites;
    engine::Event<> OnEnter;
    engine::Event<> OnExit;
    bool sequenceEventActive = false;
    bool hasAttacked = false;
    int animationLength = 0;
    int currentSpriteIndex = 0;

    void InitializeState(Agent* owner);
    void Enter();
    void Exit();
    // The state's class name, as the hero shows it.
    virtual const char* TypeName() const = 0;

    virtual void UpdateAnimation() {}
    virtual void StateUpdate();
    virtual void GetHit();
    virtual void StateFixedUpdate() {}
    virtual void Die();

    // Bound in the scene to the swipe of the touch controls.
    void FallThroughPlatformOnSwipe(std::string direction);

    void OnApplicationQuit() override;

    static void Reflect(engine::TypeRegistry& registry);

protected:
    virtual void EnterState() {}
    virtual void HandleMovement(engine::Vector2) {}
    virtual void HandleJumpReleased() {}
    virtual void HandleJumpPressed();
    virtual void ChangeStateAnimation(AnimationType animType);
    virtual void HandleDash();
    virtual void HandleAttack();
    virtual void TestAttackTransition();
    virtual void ExitState() {}

    // Changes to the fall state when the hero is neither grounded nor on a slope.
    bool TestFallTransition();
    void TestJumpTransition();
    bool CanFallThrough() const;
    void FallThroughPlatform();
    void RestoreAgentCollider();

    // Helpers the states share.
    State* Factory(StateType type) const;
    void Transition(StateType type);
    void Transition(State* state);
    engine::Vector2 MovementInput() const;
    bool Grounded() const;
    bool HittingObject() const;
    bool OnPushable() const;
    bool OnWall() const;
    bool HittingCeiling() const;
    bool CanHang() const;
    bool InWater() const;
    // While current, a weapon swap redraws the state's sequence at once.
    void FollowWeaponSwaps(bool follow);
    void SetAnimatorEnabled(bool enabled) const;
    void SetKinematic(bool kinematic) const;
    engine::Vector2 BodyVelocity() const;
    void SetBodyVelocity(engine::Vector2 velocity) const;
    void DrawFrame(const Sequence& sequence, int index) const;
    // Counted frame stepping: draws the frame under the counter and advances it; false (nothing
    // drawn) once the counter has reached the sequence's end, where the caller's end rule applies.
    bool StepCountedFrames(const Sequence& sequence, float& counter, float speed) const;

private:
    engine::Routine RestoreColliderAfterWait();
    void Subscribe();
    void Unsubscribe();

    float _restoreAgentColliderWait = 0.5f;
    bool _subscribed = false;
};
