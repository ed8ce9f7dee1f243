#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/DetectorBox.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine

// Something right ahead of the hero, which forbids or stops a dash; the box follows the facing.
class DashCollisionDetector : public engine::Behaviour {
public:
    engine::LayerMask layerMask;
    engine::Ref<engine::Transform> parentTransform;
    engine::Vector2 boxPosition;
    float boxCastWidth = 1.0f;
    float boxCastHeight = 1.0f;
    engine::Color gizmoColor;

    bool IsColliding() const { return _isColliding; }
    void CheckCollision();

    void FixedUpdate() override { CheckCollision(); }
    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _isColliding = false;
    DetectorBuffer _colliders;
};
