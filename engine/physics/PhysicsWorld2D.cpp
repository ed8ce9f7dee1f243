/*
 * Puts a thin public face on PhysicsSimulation: each world owns one simulation and passes steps,
 * settings, queries and contact checks on to it. AddPhysicsModule hands a world to a runtime, and
 * Current later looks it up there by type. Queries write into the caller's span and return how
 * many results they wrote, while the simulation remembers the full match count until the next
 * query.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSimulation.h"

namespace engine {

// The simulation receives a reference to a world that is still being constructed. _simulation is
// the last member declared, so the public settings such as velocityIterations already hold their
// defaults by then; a setting declared after it would not.
PhysicsWorld2D::PhysicsWorld2D(Runtime& runtime) : _simulation(std::make_unique<PhysicsSimulation>(runtime, *this)) {}

// Defined here and not in the header because deleting through the unique_ptr needs the complete
// PhysicsSimulation type, which the header only forward declares.
PhysicsWorld2D::~PhysicsWorld2D() = default;

// Returns null when no runtime is current, so callers have to check before using it.
PhysicsWorld2D* PhysicsWorld2D::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetModule<PhysicsWorld2D>() : nullptr;
}

// The runtime argument goes unused, since the simulation was given its runtime at construction.
void PhysicsWorld2D::FixedStep(Runtime&, float dt) { _simulation->FixedStep(dt); }

float PhysicsWorld2D::unitsPerMetre() const { return _simulation->unitsPerMetre(); }
Vector2 PhysicsWorld2D::gravity() const { return _simulation->gravity(); }
void PhysicsWorld2D::SetGravity(Vector2 gravity) { _simulation->SetGravity(gravity); }

bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const { return _simulation->GetIgnoreLayerCollision(a, b); }
void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    _simulation->IgnoreLayerCollision(a, b, ignore);
}
bool PhysicsWorld2D::LayersCollide(int a, int b) const { return _simulation->LayersCollide(a, b); }
void PhysicsWorld2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    _simulation->IgnoreCollision(a, b, ignore);
}
bool PhysicsWorld2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return _simulation->GetIgnoreCollision(a, b);
}

int PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                            std::span<RaycastHit2D> results) {
    return _simulation->Raycast(origin, direction, distance, mask, results);
}
int PhysicsWorld2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                            LayerMask mask, std::span<RaycastHit2D> results) {
    return _simulation->BoxCast(origin, size, angle, direction, distance, mask, results);
}
int PhysicsWorld2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask mask,
                               std::span<RaycastHit2D> results) {
    return _simulation->CircleCast(origin, radius, direction, distance, mask, results);
}
int PhysicsWorld2D::OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask,
                               std::span<Ref<Collider2D>> results) {
    return _simulation->OverlapBox(point, size, angle, mask, results);
}
int PhysicsWorld2D::OverlapCircle(Vector2 point, float radius, LayerMask mask, std::span<Ref<Collider2D>> results) {
    return _simulation->OverlapCircle(point, radius, mask, results);
}
int PhysicsWorld2D::OverlapPoint(Vector2 point, LayerMask mask, std::span<Ref<Collider2D>> results) {
    return _simulation->OverlapPoint(point, mask, results);
}
int PhysicsWorld2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                                    std::span<Ref<Collider2D>> results) {
    return _simulation->OverlapCollider(collider, filter, results);
}
// Can be larger than the number the query returned: five hits with room for two return 2 and leave
// 5 here. Read it before running another query, which overwrites it.
int PhysicsWorld2D::lastMatchCount() const { return _simulation->lastMatchCount(); }

bool PhysicsWorld2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return _simulation->IsTouching(a, b);
}
bool PhysicsWorld2D::IsTouchingLayers(const Collider2D& collider, LayerMask mask) const {
    return _simulation->IsTouchingLayers(collider, mask);
}
bool PhysicsWorld2D::IsTouchingLayers(const Rigidbody2D& body, LayerMask mask) const {
    return _simulation->IsTouchingLayers(body, mask);
}

// The ray, cast and overlap queries flush by themselves, so they need no call to this first.
void PhysicsWorld2D::Flush() { _simulation->Flush(); }
std::size_t PhysicsWorld2D::bodyCount() const { return _simulation->bodyCount(); }
std::size_t PhysicsWorld2D::colliderCount() const { return _simulation->colliderCount(); }
std::size_t PhysicsWorld2D::simulatedBodyCount() const { return _simulation->simulatedBodyCount(); }

// Ownership passes to the runtime, the same one the world is built with.
void AddPhysicsModule(Runtime& runtime) { runtime.AddModule(std::make_unique<PhysicsWorld2D>(runtime)); }

} // namespace engine
