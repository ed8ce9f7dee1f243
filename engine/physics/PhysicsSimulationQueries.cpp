// The query half of PhysicsSimulation: rays, shape casts and overlaps against the exact shapes of
// the colliders, in a fixed order.
#include "engine/physics/PhysicsSimulation.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureInfo.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/ShapesOverlap.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 57.29577951308232f;
constexpr float kLongestQuery = 1.0e6f; // game units; stands in for an endless ray

float CoreDistance(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b, const b2Transform& xb) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the count on entry; zero makes it start from a fresh simplex instead of
    // uninitialised indices.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance - a.m_radius - b.m_radius;
}
} // namespace

// Refills _candidates with the fixtures whose broad-phase boxes meet the given box. Those boxes
// are looser than the shapes, so a candidate is not yet a hit and callers still run an exact test.
// Each call wipes the previous list, so a caller must finish its loop over the list before
// gathering again.
void PhysicsSimulation::GatherCandidates(const b2AABB& box) {
    struct Callback final : b2QueryCallback {
        std::vector<Candidate>* out;
        bool ReportFixture(b2Fixture* fixture) override {
            FixtureInfo* info = FixtureInfo::Of(fixture);
            // Returning true tells Box2D to carry on with the next fixture; false would end the
            // whole query.
            if (!info) return true;
            // A chain reports once per edge; its edges are all tested anyway.
            if (info->kind == FixtureInfo::Kind::Chain) {
                for (const Candidate& c : *out) {
                    if (c.info == info) return true;
                }
            }
            out->push_back({info, -1});
            return true;
        }
    } callback;
    _candidates.clear();
    callback.out = &_candidates;
    _world.QueryAABB(&callback, box);
}

// Filter shared by the queries. The body check comes first because callers read record->body
// straight after a true result.
bool PhysicsSimulation::Accept(const ColliderRecord& c, LayerMask mask, bool useTriggers) const {
    if (!c.body || !c.body->IsEnabled()) return false;
    if (c.collider->isTrigger() && !useTriggers) return false;
    return mask.Contains(c.collider->gameObject().layer());
}

int PhysicsSimulation::FinishOverlaps(std::span<Ref<Collider2D>> results) {
    // std::unique drops only neighbouring duplicates, so sorting by id first is what brings a
    // collider's repeated matches together. It also fixes the order of the results.
    std::sort(_matches.begin(), _matches.end(),
              [](const Match& a, const Match& b) { return a.collider->GetInstanceID() < b.collider->GetInstanceID(); });
    _matches.erase(std::unique(_matches.begin(), _matches.end(),
                               [](const Match& a, const Match& b) { return a.collider == b.collider; }),
                   _matches.end());
    // The full count is kept before cutting to the caller's span: five matches with room for three
    // return 3 and leave 5 here.
    _lastMatchCount = static_cast<int>(_matches.size());
    std::size_t n = std::min(results.size(), _matches.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = _matches[i].collider;
    return static_cast<int>(n);
}

int PhysicsSimulation::FinishHits(std::span<RaycastHit2D> results) {
    // One hit per collider, its nearest, then nearest first.
    std::sort(_matches.begin(), _matches.end(), [](const Match& a, const Match& b) {
        if (a.collider != b.collider) return a.collider->GetInstanceID() < b.collider->GetInstanceID();
        return a.fraction < b.fraction;
    });
    _matches.erase(std::unique(_matches.begin(), _matches.end(),
                               [](const Match& a, const Match& b) { return a.collider == b.collider; }),
                   _matches.end());
    // Ties keep the creation order; a plain sort on both keys, since a stable sort takes a buffer
    // from the heap on every query.
    std::sort(_matches.begin(), _matches.end(), [](const Match& a, const Match& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    _lastMatchCount = static_cast<int>(_matches.size());
    std::size_t n = std::min(results.size(), _matches.size());
    return static_cast<int>(n);
}

int PhysicsSimulation::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                               std::span<RaycastHit2D> results) {
    // Pending collider changes are built before any record, fixture or transform is looked at.
    Flush();
    _matches.clear();
    _lastMatchCount = 0;
    Vector2 d = direction.normalized();
    // A direction without length gives no ray, so this returns no hits. NaN is refused here
    // because std::clamp below would pass it through.
    if (d.sqrMagnitude() == 0.0f || !std::isfinite(origin.x) || !std::isfinite(origin.y) || std::isnan(distance))
        return 0;
    // An infinite distance becomes kLongestQuery and a negative one becomes 0.
    distance = std::clamp(distance, 0.0f, kLongestQuery);
    b2Vec2 p1 = ToMetres(origin), p2 = ToMetres(origin + d * distance);
    b2AABB box;
    // The ray may run left or down, so the corners are sorted per axis to give a valid box.
    box.lowerBound = b2Min(p1, p2);
    box.upperBound = b2Max(p1, p2);
    GatherCandidates(box);
    for (const Candidate& candidate : _candidates) {
        ColliderRecord* record = candidate.info->record;
        if (!Accept(*record, mask, _owner.queriesHitTriggers)) continue;
        Collider2D* c = record->collider;
        const b2Shape& shape = candidate.info->exact();
        const b2Transform& xf = record->body->GetTransform();
        // A chain is a line without an interior, so a ray cannot start inside it.
        bool solid = candidate.info->kind != FixtureInfo::Kind::Chain;
        // Box2D's ray test reports nothing for a ray that starts inside a circle or polygon, so
        // that case is settled here: a hit at fraction 0 facing back along the ray, or no hit from
        // this fixture when the setting is off.
        if (solid && shape.TestPoint(xf, p1)) {
            if (_owner.queriesStartInColliders) _matches.push_back({c, 0.0f, origin, -d, origin});
            continue;
        }
        if (distance <= 0.0f) continue;
        for (int child = 0; child < candidate.info->childCount(); ++child) {
            b2RayCastInput input{p1, p2, 1.0f};
            b2RayCastOutput output;
            if (!shape.RayCast(&output, input, xf, child)) continue;
            // Worked out in game units from the fraction: with distance 10 and fraction 0.25 the
            // point lies 2.5 units from the origin.
            Vector2 point = origin + d * (distance * output.fraction);
            _matches.push_back({c, output.fraction, point, {output.normal.x, output.normal.y}, point});
        }
    }
    int n = FinishHits(results);
    for (int i = 0; i < n; ++i) {
        const Match& m = _matches[static_cast<std::size_t>(i)];
        results[static_cast<std::size_t>(i)] = {
            m.point, m.normal, m.centroid, m.fraction * distance, m.fraction, Ref<Collider2D>(m.collider)};
    }
    return n;
}

// Sweeps child 0 of the shape along a straight line without turning it. Each candidate child is
// first tested for overlap at the start, then cast against with b2ShapeCast, whose approximate
// result is refined to the actual touch.
int PhysicsSimulation::ShapeCast(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance,
                                 LayerMask mask, std::span<RaycastHit2D> results) {
    Flush();
    _matches.clear();
    _lastMatchCount = 0;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || std::isnan(distance) || !std::isfinite(angle)) return 0;
    Vector2 d = direction.normalized();
    // Unlike Raycast, a missing direction is accepted and leaves a plain overlap test at the
    // origin; the normal of such hits is zero.
    if (d.sqrMagnitude() == 0.0f) distance = 0.0f;
    distance = std::clamp(distance, 0.0f, kLongestQuery);
    b2Transform start(ToMetres(origin), b2Rot(angle / kDegrees));
    b2Vec2 translation = ToMetres(d * distance);
    b2AABB box, end;
    shape.ComputeAABB(&box, start, 0);
    b2Transform finish(start.p + translation, start.q);
    shape.ComputeAABB(&end, finish, 0);
    // The shape only slides, so the union of its start and end boxes covers every place in
    // between.
    box.Combine(end);
    GatherCandidates(box);
    // The proxy points at the vertices held by the shape rather than owning them, so the shape
    // must outlive it.
    b2DistanceProxy moving;
    moving.Set(&shape, 0);
    for (const Candidate& candidate : _candidates) {
        ColliderRecord* record = candidate.info->record;
        if (!Accept(*record, mask, _owner.queriesHitTriggers)) continue;
        Collider2D* c = record->collider;
        const b2Shape& other = candidate.info->exact();
        const b2Transform& xf = record->body->GetTransform();
        for (int child = 0; child < candidate.info->childCount(); ++child) {
            if (ShapesOverlap(shape, 0, start, other, child, xf)) {
                if (_owner.queriesStartInColliders) _matches.push_back({c, 0.0f, origin, -d, origin});
                // Nothing can be hit earlier than fraction 0, so the fixture's other children need
                // no test.
                break;
            }
            if (distance <= 0.0f) continue;
            b2ShapeCastInput input;
            input.proxyA.Set(&other, child);
            input.proxyB = moving;
            input.transformA = xf;
            input.transformB = start;
            input.translationB = translation;
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input)) continue;
            // Box2D stops a little short of (or past) the touch; find the touch itself.
            auto gap = [&](float t) {
                b2Transform at(start.p + t * translation, start.q);
                return CoreDistance(input.proxyA, xf, moving, at);
            };
            // Four slops expressed as a share of the path. With a slop of 0.005 and a path of 2
            // metres this is 0.01, so a lambda of 0.5 is searched from 0.49 to 0.51. The epsilon
            // keeps a tiny path from dividing by zero.
            float span = 4.0f * b2_linearSlop / std::max(translation.Length(), b2_epsilon);
            float lo = std::max(0.0f, output.lambda - span), hi = std::min(1.0f, output.lambda + span);
            // Already touching at the lower end means the touch came earlier, so the search goes
            // back to the start, where the overlap test found none.
            if (gap(lo) <= 0.0f) lo = 0.0f;
            float fraction = output.lambda;
            if (gap(hi) <= 0.0f) {
                // Each round keeps hi on the touching side and moves lo up while the shapes are
                // apart. 24 halvings shrink even a full 0 to 1 window to about 6e-8.
                for (int k = 0; k < 24; ++k) {
                    float mid = 0.5f * (lo + hi);
                    (gap(mid) > 0.0f ? lo : hi) = mid;
                }
                fraction = hi;
            } else if (gap(output.lambda) > 0.25f * b2_linearSlop) {
                continue; // Box2D's margin, not a touch: the shape passes by
            } else {
                // No overlap was found in the window but the gap is tiny, so lambda itself counts
                // as the touch and also places the shape for the contact point.
                lo = output.lambda;
            }
            Vector2 normal{output.normal.x, output.normal.y};
            // Keeps the normal facing against the motion, whichever way the cast reported it.
            if (Vector2::Dot(normal, d) > 0.0f) normal = -normal;
            Vector2 centroid = origin + d * (distance * fraction);
            // The touch point on the collider's surface, just before the touch.
            b2DistanceInput near;
            near.proxyA = input.proxyA;
            near.proxyB = moving;
            near.transformA = xf;
            // Placed at lo rather than at the touch, because closest points are well defined only
            // while the shapes are apart. With useRadii on, pointA lies on the collider's rounded
            // surface and not on its core.
            near.transformB = b2Transform(start.p + lo * translation, start.q);
            near.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput closest;
            b2Distance(&closest, &cache, &near);
            Vector2 point = ToUnits(closest.pointA);
            _matches.push_back({c, fraction, point, normal.normalized(), centroid});
        }
    }
    int n = FinishHits(results);
    for (int i = 0; i < n; ++i) {
        const Match& m = _matches[static_cast<std::size_t>(i)];
        results[static_cast<std::size_t>(i)] = {
            m.point, m.normal, m.centroid, m.fraction * distance, m.fraction, Ref<Collider2D>(m.collider)};
    }
    return n;
}

int PhysicsSimulation::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                               LayerMask mask, std::span<RaycastHit2D> results) {
    b2PolygonShape box;
    b2Vec2 half = ToMetres(Vector2{std::fabs(size.x), std::fabs(size.y)} * 0.5f);
    // SetAsBox takes half extents. A zero size is raised to epsilon so the polygon does not
    // collapse.
    box.SetAsBox(std::max(half.x, b2_epsilon), std::max(half.y, b2_epsilon));
    // Box2D gives polygons a thin skin; removing it casts the box at its exact size.
    box.m_radius = 0.0f;
    return ShapeCast(box, origin, angle, direction, distance, mask, results);
}

int PhysicsSimulation::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask mask,
                                  std::span<RaycastHit2D> results) {
    b2CircleShape circle;
    circle.m_radius = std::max(std::fabs(radius) / _unitsPerMetre, b2_epsilon);
    return ShapeCast(circle, origin, 0.0f, direction, distance, mask, results);
}

// Neither flushes nor clears _matches: callers must do both first, or matches of an earlier query
// would be reported again.
int PhysicsSimulation::OverlapShape(const b2Shape& shape, const b2Transform& xf, LayerMask mask, bool useTriggers,
                                    std::span<Ref<Collider2D>> results) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    GatherCandidates(box);
    for (const Candidate& candidate : _candidates) {
        ColliderRecord* c = candidate.info->record;
        if (!Accept(*c, mask, useTriggers)) continue;
        const b2Transform& other = c->body->GetTransform();
        for (int child = 0; child < candidate.info->childCount(); ++child) {
            if (ShapesOverlap(shape, 0, xf, candidate.info->exact(), child, other)) {
                _matches.push_back({c->collider, 0.0f, {}, {}, {}});
                break;
            }
        }
    }
    return FinishOverlaps(results);
}

int PhysicsSimulation::OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask,
                                  std::span<Ref<Collider2D>> results) {
    Flush();
    _matches.clear();
    // Bad input still goes through FinishOverlaps, which resets _lastMatchCount to 0 for the empty
    // list.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(angle)) return FinishOverlaps(results);
    b2PolygonShape box;
    b2Vec2 half = ToMetres(Vector2{std::fabs(size.x), std::fabs(size.y)} * 0.5f);
    box.SetAsBox(std::max(half.x, b2_epsilon), std::max(half.y, b2_epsilon));
    box.m_radius = 0.0f;
    return OverlapShape(box, b2Transform(ToMetres(point), b2Rot(angle / kDegrees)), mask, _owner.queriesHitTriggers,
                        results);
}

int PhysicsSimulation::OverlapCircle(Vector2 point, float radius, LayerMask mask, std::span<Ref<Collider2D>> results) {
    Flush();
    _matches.clear();
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return FinishOverlaps(results);
    b2CircleShape circle;
    circle.m_radius = std::max(std::fabs(radius) / _unitsPerMetre, b2_epsilon);
    return OverlapShape(circle, b2Transform(ToMetres(point), b2Rot(0.0f)), mask, _owner.queriesHitTriggers, results);
}

int PhysicsSimulation::OverlapPoint(Vector2 point, LayerMask mask, std::span<Ref<Collider2D>> results) {
    Flush();
    _matches.clear();
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return FinishOverlaps(results);
    b2CircleShape dot;
    // A circle of radius 0 is a single point, so the shared overlap path serves here too.
    dot.m_radius = 0.0f;
    return OverlapShape(dot, b2Transform(ToMetres(point), b2Rot(0.0f)), mask, _owner.queriesHitTriggers, results);
}

// Tests each child of each of the collider's fixtures against its surroundings. Triggers follow
// the filter here, not the world's queriesHitTriggers.
int PhysicsSimulation::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                                       std::span<Ref<Collider2D>> results) {
    Flush();
    _matches.clear();
    const ColliderRecord* self = Find(collider);
    if (!self || !self->body) return FinishOverlaps(results);
    // -1 has every bit set, so without a layer mask no layer is filtered out.
    LayerMask mask = filter.useLayerMask ? filter.layerMask : LayerMask{-1};
    const b2Transform& xf = self->body->GetTransform();
    for (const FixtureInfo& info : self->fixtures) {
        for (int child = 0; child < info.childCount(); ++child) {
            b2AABB box;
            info.exact().ComputeAABB(&box, xf, child);
            GatherCandidates(box);
            for (const Candidate& candidate : _candidates) {
                ColliderRecord* c = candidate.info->record;
                // Comparing records skips all fixtures of the collider itself, not just the one
                // being tested.
                if (c == self || !Accept(*c, mask, filter.useTriggers)) continue;
                const b2Transform& other = c->body->GetTransform();
                for (int k = 0; k < candidate.info->childCount(); ++k) {
                    if (ShapesOverlap(info.exact(), child, xf, candidate.info->exact(), k, other)) {
                        // The same collider may be added once per touching pair; FinishOverlaps
                        // folds these into one.
                        _matches.push_back({c->collider, 0.0f, {}, {}, {}});
                        break;
                    }
                }
            }
        }
    }
    return FinishOverlaps(results);
}

} // namespace engine
