/*
 * Sends collisions and triggers alike to Contact, which spends a bounce or, when none are left,
 * removes the object or halts its body. Awake saves the configured count and OnDisable puts it
 * back, which also discards a value given through SetBounces.
 */
#include "world/motion/BounceBehavior.h"

#include "core/interfaces/IExplodable.h"
#include "core/pools/IPoolable.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

void BounceBehavior::Awake() {
    _startingBounces = bounces;
    _rb2d = GetComponent<engine::Rigidbody2D>();
}

void BounceBehavior::OnDisable() { bounces = _startingBounces; }

void BounceBehavior::OnCollisionEnter2D(const engine::Collision2D& collision) { Contact(*collision.gameObject); }

void BounceBehavior::OnTriggerEnter2D(engine::Collider2D& other) { Contact(other.gameObject()); }

void BounceBehavior::Contact(engine::GameObject& other) {
    // An inactive object must not spend from the count that OnDisable has restored.
    if (!gameObject().activeInHierarchy()) return;
    if (other.CompareTag("LavaPit")) {
        Remove();
        return;
    }
    // With 3 bounces, the first three contacts count down to 0 and the fourth reaches the code
    // below.
    if (bounces > 0) {
        --bounces;
        return;
    }
    if (destroyAfterBounces) {
        Remove();
    } else if (stopAfterBounces && _rb2d) {
        // Gravity goes too, or the halted body would start to fall again.
        _rb2d->SetVelocity({});
        _rb2d->SetSharedMaterial(stopMaterial);
        _rb2d->SetGravityScale(0.0f);
    }
}

void BounceBehavior::Remove() {
    // The explosion hook runs before the object is handed to its pool or destroyed.
    if (auto* explodable = GetComponent<IExplodable>()) explodable->Explodable();
    if (auto* poolable = GetComponent<IPoolable>())
        poolable->Poolable();
    else
        runtime().Destroy(&gameObject());
}

void BounceBehavior::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BounceBehavior, engine::Behaviour>("BounceBehavior")
        .Field("bounces", &BounceBehavior::bounces)
        .Field("destroyAfterBounces", &BounceBehavior::destroyAfterBounces)
        .Field("stopAfterBounces", &BounceBehavior::stopAfterBounces)
        .Field("stopMaterial", &BounceBehavior::stopMaterial);
}
