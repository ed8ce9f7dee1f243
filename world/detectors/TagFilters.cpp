/*
 * Four small components that compare tags to decide which objects matter to them. Three answer
 * physics callbacks by raising a game event, invoking an event or destroying their own object; the
 * fourth acts once in Start and switches off collisions between its box and tagged edge colliders.
 * None of them keeps state between contacts.
 */
#include "world/detectors/TagFilters.h"

#include "core/events/GameEvent.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/TypeBuilder.h"

void GroundBlastDetector::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Forehead_Fireball") && OnFireballCollision) OnFireballCollision->Raise();
}

void GroundCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A contact that carries no object is dropped before its tag is read.
    if (!collision.gameObject) return;
    if (collision.gameObject->CompareTag("Ground") || collision.gameObject->CompareTag("One_Way_Platforms"))
        OnGroundCollisionEvent.Invoke();
}

void WallCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Walls")) runtime().Destroy(&gameObject());
}

void IgnoreCollisionsByTag::Start() {
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (!box || otherObjectTag.empty()) return;
    // The search happens once, so an object that gets the tag or appears after this Start is not
    // paired and still collides with the box.
    for (engine::GameObject* other : runtime().FindGameObjectsWithTag(otherObjectTag)) {
        // Collisions are switched off pair by pair: a tagged object without an edge collider is
        // passed over, and this box still collides with everything else as before.
        if (auto* edge = other->GetComponent<engine::EdgeCollider2D>()) engine::Physics2D::IgnoreCollision(*box, *edge);
    }
}

void GroundBlastDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GroundBlastDetector, engine::Behaviour>("GroundBlastDetector")
        .Field("OnFireballCollision", &GroundBlastDetector::OnFireballCollision);
}

void GroundCollision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GroundCollision, engine::Behaviour>("GroundCollision")
        .Field("OnGroundCollisionEvent", &GroundCollision::OnGroundCollisionEvent);
}

void WallCollision::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WallCollision, engine::Behaviour>("WallCollision");
}

void IgnoreCollisionsByTag::Reflect(engine::TypeRegistry& registry) {
    registry.Add<IgnoreCollisionsByTag, engine::Behaviour>("IgnoreCollisionsByTag")
        .Field("otherObjectTag", &IgnoreCollisionsByTag::otherObjectTag);
}
