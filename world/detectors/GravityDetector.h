#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

// A ground probe bound in the scene: over ground its body holds still (kinematic), over empty
// space it falls (dynamic).
class GravityDetector : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    bool touchingGround = false;
    engine::LayerMask layerMask;
    float raycastDistance = 1.0f;
    float boxCastYOffset = -0.1f;
    float boxCastXOffset = -0.1f;

    void Awake() override;
    void SlopeCheck();

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector3 boxVector;
};
