/*
 * Pairs public settings, in a normal and an easy set, with private working copies that movement
 * reads. The copies are 0 until Start fills them, so changing a public speed or distance
 * afterwards does not alter the motion.
 */
#pragma once

#include "core/framework/IUpdateable.h"
#include "core/framework/UpdateRegistration.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine
class StringVariable;

// Follows its target and flees up and away from it when it comes too close; ticked by the update
// registry while enabled.
class FollowAndRepelBehavior : public engine::Behaviour, public IUpdateable {
public:
    StringVariable* gameDifficulty = nullptr;
    // When true, Start looks up the player's agent and lets it replace the assigned target.
    bool targetAgent = true;
    engine::Ref<engine::Transform> target;
    float followSpeed = 5.0f;
    float repelSpeed = 5.0f;
    float repelDistance = 2.0f;
    // How far away the flee point is set, not how far one tick moves; the repel speed limits that.
    float repelAmount = 40.0f;
    float verticalRepelAmount = 30.0f;
    float easyFollowSpeed = 5.0f;
    float easyRepelSpeed = 5.0f;
    float easyRepelDistance = 2.0f;
    float easyRepelAmount = 40.0f;
    float easyVerticalRepelAmount = 30.0f;
    bool delayMode = false;
    // Seconds counted after CanFollow; used only in delayMode.
    float delayTime = 2.0f;
    engine::Event<> OnDelayEndEvent;

    void CanFollow(bool val);
    // Ends following immediately and raises OnDelayEndEvent, whether or not a countdown was
    // running.
    void ExitFollowAndRepel();
    bool Following() const { return _canFollow; }
    // Returns the speed chosen for the difficulty, so it is 0 before Start.
    float FollowSpeed() const { return _followSpeed; }
    float RepelDistance() const { return _repelDistance; }

    void OnUpdate(float deltaTime) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    UpdateRegistration _registration; // the registry it joined: leaving it searches nothing
    bool _canFollow = false;
    float _followSpeed = 0.0f;
    float _repelSpeed = 0.0f;
    float _repelDistance = 0.0f;
    float _repelAmount = 0.0f;
    float _verticalRepelAmount = 0.0f;
    // True while the delay countdown runs.
    bool _exitFollowAndRepel = false;
    float _timer = 0.0f;
};
