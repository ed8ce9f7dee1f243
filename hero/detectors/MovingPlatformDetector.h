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
class Transform;
class TypeRegistry;
} // namespace engine

class Agent;
class GroundDetector;

// A moving-platform test of its own, kept beside the ground detector (which the physics step
// runs); scene responses may call it. Like the ground detector it carries the hero by the
// platform's motion instead of parenting it.
class MovingPlatformDetector : public engine::Behaviour {
public:
    engine::Ref<engine::CapsuleCollider2D> agentCollider;
    engine::LayerMask layerMask;
    engine::Ref<GroundDetector> groundDetector;
    bool onMovingPlatform = false;
    bool onRotatingPlatform = false;
    float boxCastYOffset = -0.1f;
    float boxCastXOffset = -0.1f;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color notGroundedColor;
    engine::Color groundedColor;
    engine::Ref<Agent> agent;

    void MovingPlatformDetection();

    void Start() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    DetectorBuffer _colliders;
    engine::Vector2 _boxCastOffsetVector;
    engine::Vector2 _boxCastSizeVector;
    PlatformRide _ride;
    int _movingPlatformLayer = -1;
};
