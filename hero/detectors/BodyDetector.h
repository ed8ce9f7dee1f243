/*
 * Declares a detector that remembers whether the hero is in water and reports the changes. It
 * overrides no update method, so its owner has to call CheckBodyCollision regularly.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/DetectorBox.h"

namespace engine {
class CapsuleCollider2D;
class PhysicsMaterial2D;
class TypeRegistry;
} // namespace engine

class Agent;
class GameBoolEvent;

// Water around the hero's body: water friction and gravity, and the water event on entering and
// leaving.
class BodyDetector : public engine::Behaviour {
public:
    engine::LayerMask collisionMask;
    engine::Ref<engine::CapsuleCollider2D> agentCollider;
    engine::PhysicsMaterial2D* noFriction = nullptr;
    engine::PhysicsMaterial2D* waterFriction = nullptr;
    GameBoolEvent* inWaterGameBoolEvent = nullptr;
    // Offsets count from the centre of the collider's bounds, not from the transform: a centre at
    // (10, 5) puts the default box's centre at (9.9, 4.9).
    float boxCastYOffset = -0.1f;
    float boxCastXOffset = -0.1f;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColor;
    // The next check compares against this value, so writing it from outside can swallow or repeat
    // an event.
    bool isInWater = false;
    engine::Ref<Agent> agent;
    engine::Callback<bool> WaterCollisionEvent;

    void CheckBodyCollision();

    void Awake() override;
    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    DetectorBuffer _colliders;
};
