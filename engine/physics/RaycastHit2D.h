#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// The result of a ray, line or shape cast. False when nothing was hit.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    Vector2 centroid; // where the cast shape's centre was at the hit
    float distance = 0.0f;
    float fraction = 0.0f;
    Ref<Collider2D> collider;

    Collider2D* colliderPtr() const { return collider.Get(); }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider.Get() != nullptr; }
};

} // namespace engine
