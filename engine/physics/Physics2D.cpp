/*
 * Static front for the current physics world: each call looks the world up, passes its arguments
 * on and returns a fixed answer when there is none. Queries come in three forms. The single form
 * offers the world one slot, the NonAlloc form offers the caller's span, and the All form runs the
 * query twice, first to count the matches and then to collect them. Settings are kept in the
 * world, not here.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

namespace {
// Looked up on each call and not kept, so a change of world is picked up at once. It may be null,
// which the callers test for.
PhysicsWorld2D* World() { return PhysicsWorld2D::Current(); }

// Second half of the two-pass overlap queries: `count` is the number of matches from the first
// pass and `query` runs the same search again into a list of that size. The list has to be sized
// beforehand, because a span cannot grow. The refs are then turned into plain pointers.
std::vector<Collider2D*> AllOf(int count, const std::function<int(std::span<Ref<Collider2D>>)>& query) {
    std::vector<Ref<Collider2D>> found(static_cast<std::size_t>(count));
    query(found);
    std::vector<Collider2D*> out;
    for (const auto& c : found) out.push_back(c.Get());
    return out;
}
} // namespace

// Without a world gravity reads as a default Vector2, while the two query flags below read as
// true.
Vector2 Physics2D::gravity() { return World() ? World()->gravity() : Vector2{}; }
void Physics2D::SetGravity(Vector2 gravity) {
    // Without a world the value is dropped, not kept for a later one.
    if (auto* w = World()) w->SetGravity(gravity);
}
bool Physics2D::queriesHitTriggers() { return World() ? World()->queriesHitTriggers : true; }
void Physics2D::SetQueriesHitTriggers(bool hit) {
    if (auto* w = World()) w->queriesHitTriggers = hit;
}
bool Physics2D::queriesStartInColliders() { return World() ? World()->queriesStartInColliders : true; }
void Physics2D::SetQueriesStartInColliders(bool start) {
    if (auto* w = World()) w->queriesStartInColliders = start;
}

// The span covers just the local `hit`, so at most one result can be written. With no world the
// caller gets a default RaycastHit2D.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    RaycastHit2D hit;
    if (auto* w = World()) w->Raycast(origin, direction, distance, mask, {&hit, 1});
    return hit;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               LayerMask mask) {
    auto* w = World();
    // The length of `results` is the limit on what can be written; an empty span is allowed, as
    // RaycastAll shows.
    return w ? w->Raycast(origin, direction, distance, mask, results) : 0;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    auto* w = World();
    if (!w) return {};
    // The empty span makes this a counting pass: nothing is written, but lastMatchCount is set. If
    // it says 3, the second pass gets exactly 3 slots.
    w->Raycast(origin, direction, distance, mask, {});
    std::vector<RaycastHit2D> hits(static_cast<std::size_t>(w->lastMatchCount()));
    // The arguments must stay the same as in the counting pass, and no other query on this world
    // may come between the two, or the count would not fit the results.
    w->Raycast(origin, direction, distance, mask, hits);
    return hits;
}

// The direction is passed unscaled and the length separately as the distance: from (0, 0) to (3,
// 4) the direction is (3, 4) and the distance 5. Equal ends give a zero direction and a distance
// of 0.
RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, LayerMask mask) {
    return Raycast(start, end - start, (end - start).magnitude(), mask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, LayerMask mask) {
    return RaycastAll(start, end - start, (end - start).magnitude(), mask);
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                LayerMask mask) {
    RaycastHit2D hit;
    // One slot again, as in Raycast; the box's angle is handed on as given.
    if (auto* w = World()) w->BoxCast(origin, size, angle, direction, distance, mask, {&hit, 1});
    return hit;
}

int Physics2D::BoxCastNonAlloc(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                               std::span<RaycastHit2D> results, float distance, LayerMask mask) {
    auto* w = World();
    return w ? w->BoxCast(origin, size, angle, direction, distance, mask, results) : 0;
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask mask) {
    RaycastHit2D hit;
    if (auto* w = World()) w->CircleCast(origin, radius, direction, distance, mask, {&hit, 1});
    return hit;
}

int Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                                  float distance, LayerMask mask) {
    auto* w = World();
    return w ? w->CircleCast(origin, radius, direction, distance, mask, results) : 0;
}

// Gives a single collider out of those that may overlap; use the NonAlloc or All form when the
// others matter.
Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask) {
    Ref<Collider2D> found;
    if (auto* w = World()) w->OverlapBox(point, size, angle, mask, {&found, 1});
    return found.Get();
}

int Physics2D::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Ref<Collider2D>> results,
                                  LayerMask mask) {
    auto* w = World();
    return w ? w->OverlapBox(point, size, angle, mask, results) : 0;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, LayerMask mask) {
    auto* w = World();
    if (!w) return {};
    // Counting pass, whose only product is lastMatchCount; AllOf then repeats the query with real
    // slots.
    w->OverlapBox(point, size, angle, mask, {});
    return AllOf(w->lastMatchCount(),
                 [&](std::span<Ref<Collider2D>> out) { return w->OverlapBox(point, size, angle, mask, out); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, LayerMask mask) {
    Ref<Collider2D> found;
    if (auto* w = World()) w->OverlapCircle(point, radius, mask, {&found, 1});
    return found.Get();
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Ref<Collider2D>> results, LayerMask mask) {
    auto* w = World();
    return w ? w->OverlapCircle(point, radius, mask, results) : 0;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, LayerMask mask) {
    auto* w = World();
    if (!w) return {};
    // Same two passes as OverlapBoxAll: count with an empty span, then collect.
    w->OverlapCircle(point, radius, mask, {});
    return AllOf(w->lastMatchCount(),
                 [&](std::span<Ref<Collider2D>> out) { return w->OverlapCircle(point, radius, mask, out); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    Ref<Collider2D> found;
    if (auto* w = World()) w->OverlapPoint(point, mask, {&found, 1});
    return found.Get();
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Ref<Collider2D>> results, LayerMask mask) {
    auto* w = World();
    // A return of 0 can mean no match or no world; the caller cannot tell them apart here.
    return w ? w->OverlapPoint(point, mask, results) : 0;
}

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::span<Ref<Collider2D>> results) {
    auto* w = World();
    // Asks the current world, whereas Collider2D::OverlapCollider goes through the collider's own
    // record.
    return w ? w->OverlapCollider(collider, filter, results) : 0;
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) {
    auto* w = World();
    // The test of `w` comes first, so without a world nothing counts as touching.
    return w && w->IsTouching(a, b);
}

bool Physics2D::IsTouchingLayers(const Collider2D& collider, LayerMask mask) {
    auto* w = World();
    return w && w->IsTouchingLayers(collider, mask);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    auto* w = World();
    // Without a world no pair of layers is reported as ignored.
    return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The setting is stored by the world, so a call made before there is one has no effect.
    if (auto* w = World()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    auto* w = World();
    return w && w->GetIgnoreCollision(a, b);
}

// Works on one pair of colliders, where IgnoreLayerCollision covers two whole layers; passing
// false for `ignore` asks for the pair to collide again.
void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (auto* w = World()) w->IgnoreCollision(a, b, ignore);
}

} // namespace engine
