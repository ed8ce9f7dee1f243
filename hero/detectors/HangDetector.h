#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "hero/detectors/DetectorBox.h"

namespace engine {
class Collider2D;
class TypeRegistry;
} // namespace engine

// A ledge marked "Hangable" within reach of the hero's hands.
class HangDetector : public engine::Behaviour {
public:
    engine::LayerMask layerMask;
    bool canHang = false;
    engine::Vector2 position;
    float collisionRadius = 3.0f;
    engine::Color gizmoColor;

    // The ledge the last check found, while it still exists; the hanging state snaps to it.
    engine::Collider2D* LedgeCollider() const { return _colliders[0].Get(); }

    void CanHangCheck();
    static void Reflect(engine::TypeRegistry& registry);

private:
    DetectorBuffer _colliders;
    int _numColliders = 0;
};
