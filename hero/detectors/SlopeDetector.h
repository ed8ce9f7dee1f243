#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class CapsuleCollider2D;
class PhysicsMaterial2D;
class TypeRegistry;
} // namespace engine

class Agent;

// A slope under the hero: a short ray down from the collider's centre; on a slope the hero gets
// the slope friction so it does not slide down.
class SlopeDetector : public engine::Behaviour {
public:
    engine::Ref<engine::CapsuleCollider2D> agentCollider;
    bool isOnSlope = false;
    engine::LayerMask slopeMask;
    float slopeRaycastDistance = 1.0f;
    engine::PhysicsMaterial2D* noFriction = nullptr;
    engine::PhysicsMaterial2D* slopeFriction = nullptr;
    float boxCastYOffset = -0.1f;
    float boxCastXOffset = -0.1f;
    engine::Ref<Agent> agent;

    void SlopeCheck();
    void AddFriction(bool val);

    void Awake() override;
    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);
};
