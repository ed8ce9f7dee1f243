/*
 * Draws a line through points as one quad per segment, sent as a single triangle list. WorldPoints
 * converts the stored positions and closes the loop, and both bounds and Draw start from it, so
 * they agree on the shape. Width and colour follow the point's index, not the distance along the
 * line.
 */
#include "engine/render/LineRenderer.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

#include <algorithm>

namespace engine {

// An index out of range is ignored and the list never grows here; call SetPositionCount first.
void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    points.reserve(positions.size() + 1);
    for (const Vector3& p : positions) points.push_back(useWorldSpace ? p : transform().TransformPoint(p));
    // Closing needs three points, since with two the extra segment would only retrace the first.
    if (loop && points.size() > 2) points.push_back(points.front());
    return points;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> points = WorldPoints();
    // An empty line still yields a box, placed at the object's position.
    Vector3 at = points.empty() ? transform().position() : points.front();
    Bounds b = Bounds::Around({at.x, at.y});
    for (const Vector3& p : points) b.Encapsulate({p.x, p.y});
    // The strip reaches half its width to either side of the points, so the box grows by the wider
    // end's half.
    float half = std::max(startWidth, endWidth) * 0.5f;
    b.min -= Vector2{half, half};
    b.max += Vector2{half, half};
    return b;
}

void LineRenderer::Draw(RenderContext& context) const {
    std::vector<Vector3> points = WorldPoints();
    // Also keeps n at 1 or more for the divisions below.
    if (points.size() < 2) return;
    const Material* mat = sharedMaterial();
    Color tint = mat ? mat->color : Color::white();
    std::vector<Vector2> strip;
    std::vector<Color> colors;
    std::vector<int> indices;
    float n = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vector2 a{points[i].x, points[i].y}, b{points[i + 1].x, points[i + 1].y};
        Vector2 dir = (b - a).normalized();
        // The direction turned a quarter left: (1, 0) becomes (0, 1).
        Vector2 normal{-dir.y, dir.x};
        // With five points n is 4, so the second segment runs from 0.25 to 0.5. For widths 1 to 3
        // its half widths are 0.75 and 1.
        float ta = static_cast<float>(i) / n, tb = static_cast<float>(i + 1) / n;
        float wa = (startWidth + (endWidth - startWidth) * ta) * 0.5f;
        float wb = (startWidth + (endWidth - startWidth) * tb) * 0.5f;
        Color ca = Color::Lerp(startColor, endColor, ta), cb = Color::Lerp(startColor, endColor, tb);
        auto tinted = [&](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; };
        // Index of this quad's first vertex. The second quad starts at 4 and adds triangles 4, 5,
        // 6 and 4, 6, 7, which share the diagonal.
        int base = static_cast<int>(strip.size());
        // The corners go round the quad; the colours below must keep this order, two for a and
        // then two for b.
        strip.insert(strip.end(), {a + normal * wa, a - normal * wa, b - normal * wb, b + normal * wb});
        colors.insert(colors.end(), {tinted(ca), tinted(ca), tinted(cb), tinted(cb)});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    context.DrawTriangles(strip, colors, indices);
}

void LineRenderer::Reflect(TypeRegistry& registry) {
    registry.Add<LineRenderer, Renderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("numCapVertices", &LineRenderer::numCapVertices)
        .Field("numCornerVertices", &LineRenderer::numCornerVertices)
        .Method("SetPositionCount", &LineRenderer::SetPositionCount);
}

} // namespace engine
