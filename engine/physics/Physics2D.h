/*
 * Gives game code one static interface to 2D physics: settings, ray and shape casts, overlap tests
 * and collision exceptions. Casts and overlaps come in up to three forms: one returns a single
 * result, the NonAlloc one writes into a span the caller provides and returns an int, and the All
 * one returns a new vector. Masks default to DefaultRaycastLayers, except in IsTouchingLayers.
 * OverlapCollider takes a ContactFilter2D in place of a mask.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Collider2D;

// Queries and settings of the current runtime's physics, in game units and degrees. Results come
// nearest first (casts) or in the colliders' creation order (overlaps). With no physics module
// every query finds nothing.
class Physics2D {
public:
    // A mask with bit 2 set, value 4. It stands for layer 2, so it must not be passed where a
    // layer number is expected.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // The complement of 4 is -5: each bit but bit 2 is set, so layer 2 is left out unless the
    // caller passes a mask of its own.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    // -1 has all 32 bits set, layer 2 included.
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Returned by value, so changing the result does not change the world; a new value has to go
    // through SetGravity.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool start);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                LayerMask mask = DefaultRaycastLayers);
    // A span cannot grow, so its length caps how many hits can be stored.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = Infinity, LayerMask mask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                LayerMask mask = DefaultRaycastLayers);
    // The two end points fix the length, so there is no distance parameter.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask mask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, LayerMask mask = DefaultRaycastLayers);

    // A distance of 0 tests the shape where it stands.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = Infinity,
                                LayerMask mask = DefaultRaycastLayers);
    static int BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                               std::span<RaycastHit2D> results, float distance = Infinity,
                               LayerMask mask = DefaultRaycastLayers);
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Infinity,
                                   LayerMask mask = DefaultRaycastLayers);
    static int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                                  float distance = Infinity, LayerMask mask = DefaultRaycastLayers);

    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask = DefaultRaycastLayers);
    // The span holds Ref handles, where OverlapBoxAll hands out raw pointers that carry no
    // ownership.
    static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Ref<Collider2D>> results,
                                  LayerMask mask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  LayerMask mask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, LayerMask mask = DefaultRaycastLayers);
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Ref<Collider2D>> results,
                                     LayerMask mask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     LayerMask mask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = DefaultRaycastLayers);
    static int OverlapPointNonAlloc(Vector2 point, std::span<Ref<Collider2D>> results,
                                    LayerMask mask = DefaultRaycastLayers);
    static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Ref<Collider2D>> results);

    static bool IsTouching(const Collider2D& a, const Collider2D& b);
    // The default mask includes layer 2, unlike the masks of the casts and overlaps above.
    static bool IsTouchingLayers(const Collider2D& collider, LayerMask mask = AllLayers);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // PhysicsSimulation keeps this as a symmetric matrix over layers 0 to 31, so 3 and 5 mean the
    // same as 5 and 3.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    static int NameToLayer(std::string_view name) { return LayerMask::NameToLayer(name); }
};

} // namespace engine
