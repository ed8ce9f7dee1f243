#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/DetectorBox.h"
#include "hero/detectors/PlatformRide.h"

namespace engine {
class CapsuleCollider2D;
class PhysicsMaterial2D;
class Transform;
class TypeRegistry;
} // namespace engine

class Agent;

// Under the hero's feet: ground, one-way, moving, rotating and collapsing platforms; it also
// shrinks the hero's collider for the crouch.
class GroundDetector : public engine::Behaviour {
public:
    engine::Ref<engine::CapsuleCollider2D> agentCollider;
    engine::LayerMask groundMask;
    bool isGrounded = false;
    bool onOneWayPlatform = false;
    bool onMovingPlatform = false;
    bool onRotatingPlatform = false;
    engine::PhysicsMaterial2D* noFriction = nullptr;
    engine::PhysicsMaterial2D* fullFriction = nullptr;
    float boxCastYOffset = -0.1f;
    float boxCastXOffset = -0.1f;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color notGroundedColor;
    engine::Color groundedColor;
    bool shrinkCollider = false;
    engine::Vector2 originalOffset;
    engine::Vector2 originalSize;
    float centerOffsetY = 7.0f;
    float colliderShrinkSize = 2.0f;
    float originalBoxCastYOffset = 0.0f;
    engine::Ref<Agent> agent;

    void CheckIsGrounded();
    void ShrinkCollider();
    void RestoreCollider();
    // The moving platform the hero stands on, if any.
    engine::Transform* platform() const { return _ride.platform.Get(); }

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void MoveWeaponHolder(float dy);

    DetectorBuffer _colliders;
    // The platform is followed by carrying its motion, not by parenting: a platform switched off
    // or destroyed must not take the hero with it.
    PlatformRide _ride;
    int _oneWayLayer = -1;
    int _movingPlatformLayer = -1;
};
