#pragma once

#include "engine/EngineModule.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstddef>
#include <memory>
#include <span>

namespace engine {

class Collider2D;
class PhysicsSimulation;
class Rigidbody2D;
class Runtime;

// The 2-D physics of one runtime, in game units: gravity, the layer matrix, queries and contacts.
// Bodies and colliders join it by themselves while enabled; what stands behind it (Box2D, the
// records of each body and collider) is engine/physics' own.
class PhysicsWorld2D final : public EngineModule {
public:
    explicit PhysicsWorld2D(Runtime& runtime);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    static PhysicsWorld2D* Current();

    void FixedStep(Runtime& runtime, float dt) override;

    float unitsPerMetre() const;
    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    bool GetIgnoreLayerCollision(int a, int b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

    // Queries, in game units. Results are ordered by distance, then by collider creation.
    int Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask, std::span<RaycastHit2D> results);
    int BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, LayerMask mask,
                std::span<RaycastHit2D> results);
    int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask mask,
                   std::span<RaycastHit2D> results);
    int OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask, std::span<Ref<Collider2D>> results);
    int OverlapCircle(Vector2 point, float radius, LayerMask mask, std::span<Ref<Collider2D>> results);
    int OverlapPoint(Vector2 point, LayerMask mask, std::span<Ref<Collider2D>> results);
    int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter, std::span<Ref<Collider2D>> results);
    // Counts every match, keeping the first results.size() of them (used for "all" queries).
    int lastMatchCount() const;

    // Contacts and trigger overlaps as of the last step.
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    bool IsTouchingLayers(const Collider2D& collider, LayerMask mask) const;
    bool IsTouchingLayers(const Rigidbody2D& body, LayerMask mask) const;

    // Builds what changed since the last step or query (new, removed and edited colliders).
    void Flush();
    // Rigidbody2D components and colliders in the world.
    std::size_t bodyCount() const;
    std::size_t colliderCount() const;
    // Bodies in the simulation: one per Rigidbody2D, and a static one per collider without a body.
    std::size_t simulatedBodyCount() const;

private:
    friend class PhysicsSimulation; // finds itself through the world (PhysicsSimulation::Of)

    std::unique_ptr<PhysicsSimulation> _simulation;
};

// Adds the physics world to the runtime.
void AddPhysicsModule(Runtime& runtime);

} // namespace engine
