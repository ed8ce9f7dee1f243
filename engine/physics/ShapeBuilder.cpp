/*
 * Turns a collider's described shapes into Box2D fixtures in two steps. Collect has the collider
 * call back into the Add methods, which map its points to metres and fill the record's fixture
 * list; Create then makes real fixtures on a body from that list. Chains are kept in the builder's
 * own _chains and _chainPoints, which the next Collect clears, so Create must run for the same
 * record before another Collect. Polygons carry two versions: `polygon` for queries and `body`,
 * with Box2D's skin, for collisions.
 */
#include "engine/physics/ShapeBuilder.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderChecks.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kSkin = b2_polygonRadius;
// Smallest half size or circle radius, so a collider scaled to nothing still gives Box2D a shape
// with some extent.
constexpr float kMinExtent = 0.25f * b2_linearSlop;

// Positive when the path from o over a to b turns left: (0,0), (1,0), (1,1) gives 1. Zero means
// the three lie on one line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

float SignedArea(const b2Vec2* points, int count) {
    float area = 0.0f;
    // Shoelace sum: positive for counter-clockwise points, negative for clockwise. A unit square
    // gives 1 or -1.
    for (int i = 0; i < count; ++i) area += b2Cross(points[i], points[(i + 1) % count]);
    return 0.5f * area;
}

bool IsConvex(const b2Vec2* points, int count) {
    float sign = 0.0f;
    for (int i = 0; i < count; ++i) {
        float c = Cross(points[i], points[(i + 1) % count], points[(i + 2) % count]);
        // Corners on a nearly straight line have no reliable sign and are skipped; the other
        // corners must all turn the same way.
        if (std::fabs(c) < 1e-9f) continue;
        if (sign == 0.0f)
            sign = c;
        else if ((c > 0.0f) != (sign > 0.0f))
            return false;
    }
    return true;
}

// Box2D refuses points closer than its weld distance and hulls without area.
bool UsablePolygon(const b2Vec2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (b2DistanceSquared(points[i], points[j]) < 4.0f * b2_linearSlop * b2_linearSlop) return false;
        }
    }
    return std::fabs(SignedArea(points, count)) > b2_linearSlop * b2_linearSlop;
}
} // namespace

void ShapeBuilder::Collect(ColliderRecord& record, const float affine[6], float unitsPerMetre) {
    _record = &record;
    // The first two numbers are the mapped x axis, the next two the mapped y axis and the last two
    // the translation.
    std::copy(affine, affine + 6, _affine);
    _metresPerUnit = 1.0f / unitsPerMetre;
    _limit = checks::kMaxSize * _metresPerUnit;
    _tooLarge = false;
    _chains.clear();
    _chainPoints.clear();
    record.fixtures.clear();
    record.collider->DescribeShapes(*this);
    // One part that is too large drops the whole collider, so it does not end up half built.
    if (_tooLarge) {
        record.fixtures.clear();
        _chains.clear();
        _chainPoints.clear();
    }
}

bool ShapeBuilder::Fits(b2Vec2 p, float radius) {
    // Tests the box around the point, radius included, against the limit on both axes. A NaN fails
    // the comparison and so counts as too large.
    bool fits = std::fabs(p.x) + radius <= _limit && std::fabs(p.y) + radius <= _limit;
    if (!fits) _tooLarge = true;
    return fits && !_tooLarge;
}

b2Vec2 ShapeBuilder::Map(Vector2 p) const {
    // With affine {2, 0, 0, 2, 10, 0} and 100 units per metre, (1, 3) maps to (12, 6) units and
    // then to (0.12, 0.06) metres.
    float x = _affine[0] * p.x + _affine[2] * p.y + _affine[4];
    float y = _affine[1] * p.x + _affine[3] * p.y + _affine[5];
    return {x * _metresPerUnit, y * _metresPerUnit};
}

float ShapeBuilder::ScaleAlong(Vector2 axis) const {
    // Translation is left out because only the length of the mapped axis matters; a unit axis
    // gives the scale in that direction.
    float x = _affine[0] * axis.x + _affine[2] * axis.y;
    float y = _affine[1] * axis.x + _affine[3] * axis.y;
    return std::sqrt(x * x + y * y);
}

void ShapeBuilder::AddRectangle(b2Vec2 center, b2Vec2 axisX, b2Vec2 axisY, float halfX, float halfY, float radius) {
    if (!Fits(center, std::max(halfX, halfY) + radius)) return;
    FixtureInfo& info = _record->fixtures.emplace_back();
    info.record = _record;
    info.kind = FixtureInfo::Kind::Polygon;
    // The x axis alone gives the angle: AddBox has made sure the axes are perpendicular, and a box
    // looks the same when mirrored.
    float angle = std::atan2(axisX.y, axisX.x);
    (void)axisY;
    halfX = std::max(halfX, kMinExtent);
    halfY = std::max(halfY, kMinExtent);
    // Queries see the box as it is, rounded corners aside.
    info.polygon.SetAsBox(halfX + radius, halfY + radius, center, angle);
    info.polygon.m_radius = 0.0f;
    // Box2D keeps a skin around polygons; pulling the core in by it makes resting bodies touch
    // where their boxes meet.
    float skin = std::min(kSkin, std::min(halfX, halfY) * 0.5f);
    // With half size 0.5, skin 0.01 and edge radius 0.1 the core is 0.49 and its radius 0.11, so
    // the outer edge lies at 0.6, the same as in the query box. On tiny boxes the skin is at most
    // half the smaller side, which leaves a core.
    info.body.SetAsBox(std::max(halfX - skin, kMinExtent), std::max(halfY - skin, kMinExtent), center, angle);
    info.body.m_radius = skin + radius;
}

void ShapeBuilder::AddBox(Vector2 center, Vector2 size, float edgeRadius) {
    Vector2 h = size * 0.5f;
    b2Vec2 c = Map(center);
    // Subtracting the mapped centre removes the translation and leaves the half axis as a vector
    // in metres.
    b2Vec2 px = Map(center + Vector2{h.x, 0}) - c;
    b2Vec2 py = Map(center + Vector2{0, h.y}) - c;
    float lx = px.Length(), ly = py.Length();
    float radius = edgeRadius * _metresPerUnit * std::max(ScaleAlong({1, 0}), ScaleAlong({0, 1}));
    // The test is relative to the lengths, so it works alike for small and large boxes. A rotated
    // child under uneven scale can be sheared into a parallelogram, which SetAsBox cannot express;
    // it goes on as four corners.
    if (lx > 0.0f && ly > 0.0f && std::fabs(b2Dot(px, py)) <= 1e-4f * lx * ly) {
        AddRectangle(c, px, py, lx, ly, radius);
        return;
    }
    b2Vec2 corners[4] = {c - px - py, c + px - py, c + px + py, c - px + py};
    AddConvex(corners, 4);
}

void ShapeBuilder::AddCircle(Vector2 center, float radius) {
    b2Vec2 p = Map(center);
    // A circle cannot become an ellipse, so uneven scale uses the larger factor: radius 0.5 under
    // scale (2, 1) becomes 1.
    float scale = std::max(ScaleAlong({1, 0}), ScaleAlong({0, 1}));
    float metres = std::max(radius * scale * _metresPerUnit, kMinExtent);
    if (!Fits(p, metres)) return;
    FixtureInfo& info = _record->fixtures.emplace_back();
    info.record = _record;
    info.kind = FixtureInfo::Kind::Circle;
    info.circle.m_p = p;
    info.circle.m_radius = metres;
}

void ShapeBuilder::AddCapsule(Vector2 center, Vector2 size, CapsuleDirection2D direction) {
    bool vertical = direction == CapsuleDirection2D::Vertical;
    float radius = (vertical ? size.x : size.y) * 0.5f;
    // A vertical capsule of size (1, 3) has radius 0.5 and half 1, so its end centres lie 1 above
    // and below the middle. If it is no longer than it is wide, half is 0 and a circle remains.
    float half = std::max((vertical ? size.y : size.x) * 0.5f - radius, 0.0f);
    if (half <= 0.0f) {
        AddCircle(center, radius);
        return;
    }
    Vector2 axis = vertical ? Vector2{0, half} : Vector2{half, 0};
    // Two end circles and the box between them: each part is exact for queries.
    AddBox(center, vertical ? Vector2{size.x, 2 * half} : Vector2{2 * half, size.y}, 0.0f);
    Vector2 across = vertical ? Vector2{1, 0} : Vector2{0, 1};
    for (Vector2 end : {center - axis, center + axis}) {
        b2Vec2 p = Map(end);
        // Scaled only across the capsule's axis, so the ends stay as wide as the box between them.
        float metres = std::max(radius * ScaleAlong(across) * _metresPerUnit, kMinExtent);
        if (!Fits(p, metres)) return;
        FixtureInfo& info = _record->fixtures.emplace_back();
        info.record = _record;
        info.kind = FixtureInfo::Kind::Circle;
        info.circle.m_p = p;
        info.circle.m_radius = metres;
    }
}

void ShapeBuilder::AddConvex(const b2Vec2* points, int count) {
    for (int i = 0; i < count; ++i) {
        if (!Fits(points[i])) return;
    }
    if (!UsablePolygon(points, count)) return;
    FixtureInfo& info = _record->fixtures.emplace_back();
    info.record = _record;
    info.kind = FixtureInfo::Kind::Polygon;
    // Set builds the convex hull itself, so either winding will do.
    info.polygon.Set(points, count);
    info.polygon.m_radius = 0.0f;
    // Here the skin is added outside the outline, not taken from within as for rectangles.
    info.body = info.polygon;
    info.body.m_radius = kSkin;
}

void ShapeBuilder::AddPolygon(std::span<const Vector2> points) {
    _scratch.clear();
    for (Vector2 p : points) {
        b2Vec2 m = Map(p);
        // Neighbours closer than twice the slop are merged, since UsablePolygon would refuse a
        // piece containing both. The loop below does the same for the last and first points.
        if (!_scratch.empty() && b2DistanceSquared(_scratch.back(), m) < 4.0f * b2_linearSlop * b2_linearSlop) continue;
        _scratch.push_back(m);
    }
    while (_scratch.size() > 1 &&
           b2DistanceSquared(_scratch.front(), _scratch.back()) < 4.0f * b2_linearSlop * b2_linearSlop) {
        _scratch.pop_back();
    }
    int count = static_cast<int>(_scratch.size());
    if (count < 3) return;
    // A convex outline with more corners than Box2D allows is also cut into triangles.
    if (count <= b2_maxPolygonVertices && IsConvex(_scratch.data(), count)) {
        AddConvex(_scratch.data(), count);
        return;
    }
    // Ear clipping, counter-clockwise.
    if (SignedArea(_scratch.data(), count) < 0.0f) std::reverse(_scratch.begin(), _scratch.end());
    // The indices list the corners still to be cut, so clipping one erases an index and leaves the
    // points alone. An L shape with 6 corners loses 3 and ends with the last triangle, 4 pieces in
    // all.
    _indices.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) _indices[static_cast<std::size_t>(i)] = i;
    int guard = 0;
    while (_indices.size() > 3 && guard++ < count * count) {
        bool clipped = false;
        std::size_t n = _indices.size();
        for (std::size_t i = 0; i < n; ++i) {
            b2Vec2 a = _scratch[static_cast<std::size_t>(_indices[(i + n - 1) % n])];
            b2Vec2 b = _scratch[static_cast<std::size_t>(_indices[i])];
            b2Vec2 c = _scratch[static_cast<std::size_t>(_indices[(i + 1) % n])];
            // A corner that turns right or runs straight is no ear.
            if (Cross(a, b, c) <= 0.0f) continue;
            bool inside = false;
            for (std::size_t j = 0; j < n && !inside; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                b2Vec2 p = _scratch[static_cast<std::size_t>(_indices[j])];
                // A remaining corner inside the triangle or on its edge blocks the cut, as the
                // triangle could reach outside the outline.
                inside = Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
            }
            if (inside) continue;
            b2Vec2 triangle[3] = {a, b, c};
            // AddConvex drops a triangle that is too thin, but the corner is removed all the same
            // so that clipping goes on.
            AddConvex(triangle, 3);
            _indices.erase(_indices.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // No ear was found, as can happen with an outline that crosses itself; the triangles made
        // so far are kept.
        if (!clipped) break;
    }
    if (_indices.size() == 3) {
        b2Vec2 triangle[3] = {_scratch[static_cast<std::size_t>(_indices[0])],
                              _scratch[static_cast<std::size_t>(_indices[1])],
                              _scratch[static_cast<std::size_t>(_indices[2])]};
        AddConvex(triangle, 3);
    }
}

void ShapeBuilder::AddChain(std::span<const Vector2> points, bool loop, float edgeRadius) {
    // All chains share one point array and remember an index and a count, because pointers would
    // break when the array grows.
    std::size_t first = _chainPoints.size();
    for (Vector2 p : points) {
        b2Vec2 m = Map(p);
        if (!Fits(m, edgeRadius * _metresPerUnit)) {
            _chainPoints.resize(first);
            return;
        }
        if (_chainPoints.size() > first &&
            b2DistanceSquared(_chainPoints.back(), m) <= 4.0f * b2_linearSlop * b2_linearSlop) {
            continue;
        }
        _chainPoints.push_back(m);
    }
    std::size_t count = _chainPoints.size() - first;
    if (loop) {
        // A loop closes itself, so a last point that repeats the first is removed.
        while (count > 1 &&
               b2DistanceSquared(_chainPoints[first], _chainPoints.back()) <= 4.0f * b2_linearSlop * b2_linearSlop) {
            _chainPoints.pop_back();
            --count;
        }
    }
    if (count < (loop ? 3u : 2u)) {
        _chainPoints.resize(first);
        return;
    }
    // Box2D's chains collide on one side only; a second chain the other way round makes the
    // line solid from both, still smooth across its vertices.
    float scale = std::max(ScaleAlong({1, 0}), ScaleAlong({0, 1}));
    // Both directions use the same stored points; only the flag differs. Chains are added in the
    // same order as their fixtures, which Create relies on.
    for (bool reversed : {false, true}) {
        FixtureInfo& info = _record->fixtures.emplace_back();
        info.record = _record;
        info.kind = FixtureInfo::Kind::Chain;
        _chains.push_back(
            {_record->fixtures.size() - 1, first, count, loop, edgeRadius * scale * _metresPerUnit, reversed});
    }
}

void ShapeBuilder::Create(ColliderRecord& record, b2Body& body, const b2FixtureDef& base) {
    std::size_t chain = 0;
    for (std::size_t i = 0; i < record.fixtures.size(); ++i) {
        FixtureInfo& info = record.fixtures[i];
        b2FixtureDef def = base;
        // The fixture points back at its entry in the list, so the list must not grow or move
        // while the fixtures live.
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&info);
        // Lives until the end of this pass because def.shape may point to it; CreateFixture makes
        // its own copy.
        b2ChainShape chainShape;
        switch (info.kind) {
        case FixtureInfo::Kind::Polygon:
            def.shape = &info.body;
            break;
        case FixtureInfo::Kind::Circle:
            def.shape = &info.circle;
            break;
        case FixtureInfo::Kind::Chain: {
            // Advances for chain entries only, which pairs each with its data by order.
            const Chain& c = _chains[chain++];
            const b2Vec2* v = _chainPoints.data() + c.first;
            int n = static_cast<int>(c.count);
            if (c.reversed) {
                // Reversed in a copy, as the shared points must keep their order.
                _scratch.assign(v, v + n);
                std::reverse(_scratch.begin(), _scratch.end());
                v = _scratch.data();
            }
            // An open chain has no neighbours beyond its ends, so its own end points are passed in
            // their place.
            if (c.loop)
                chainShape.CreateLoop(v, n);
            else
                chainShape.CreateChain(v, n, v[0], v[n - 1]);
            chainShape.m_radius = c.radius;
            def.shape = &chainShape;
            break;
        }
        }
        info.fixture = body.CreateFixture(&def);
    }
}

} // namespace engine
