#pragma once

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// What a touched collider stands for: a component on the collider's own object, else on the
// object of the body it is attached to. The hero's capsule sits on a child of the body that holds
// its health, so attacks that only looked at the collider's object never reached it.
template <class T> T* FindOnTouched(const engine::Collider2D& collider) {
    if (T* own = collider.gameObject().GetComponent<T>()) return own;
    const engine::Rigidbody2D* body = collider.attachedRigidbody();
    if (!body || &body->gameObject() == &collider.gameObject()) return nullptr;
    return body->gameObject().GetComponent<T>();
}
