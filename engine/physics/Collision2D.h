#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

#include <cstddef>
#include <span>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// One point of a contact, as seen by the receiving collider: the normal points from the other
// collider towards the receiver (a body resting on the ground gets an upward normal).
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
    Vector2 relativeVelocity;
    Collider2D* collider = nullptr;      // the other one
    Collider2D* otherCollider = nullptr; // the receiver's own
};

// What a collision callback receives. `collider`, `rigidbody` and `gameObject` are the other
// side's; `otherCollider` and `otherRigidbody` the receiver's. Valid during the callback only.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // The other side's velocity minus the receiver's, at the first touch for an enter.
    Vector2 relativeVelocity;
    bool enabled = true;
    std::span<const ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};

} // namespace engine
