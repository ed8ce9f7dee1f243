/*
 * Approximates a circle with a closed chain of straight segments on the line renderer of the same
 * object. Start finds that renderer and draws for the first time; the setters store their value
 * and go through Draw, which rebuilds points, width and material together. Before Start there is
 * no renderer, so a setter only stores its value and the first Draw picks it up.
 */
#include "core/scene/CircleLineRenderer.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

#include <cmath>

void CircleLineRenderer::Start() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (!lineRenderer) return;
    // The points are computed around the origin, so local space is what makes the circle sit on
    // its object and follow it.
    lineRenderer->useWorldSpace = false;
    lineRenderer->numCapVertices = NUM_CAP_VERTICES;
    Draw();
}

void CircleLineRenderer::SetRadius(float r) {
    radius = r;
    Draw();
}

void CircleLineRenderer::SetWidth(float width) {
    lineWidth = width;
    Draw();
}

void CircleLineRenderer::SetIsDotted(bool dotted) {
    // An unchanged style skips the rebuild; the other two setters redraw even for an equal value.
    if (dotted == isDotted) return;
    isDotted = dotted;
    Draw();
}

void CircleLineRenderer::Draw() {
    if (!lineRenderer) return;
    engine::LineRenderer& line = *lineRenderer;
    // Tiny, zero and negative radii hide the circle by leaving no points. This also keeps zero out
    // of the divisions by radius below.
    if (radius <= 0.1f) {
        line.SetPositionCount(0);
        return;
    }
    const float width = isDotted ? lineWidth * DOTTED_LINE_TICKNESS_RATIO : lineWidth;
    line.SetWidth(width, width);
    const float b = 1.0f - 0.01f / radius;
    // With b the cosine of half a segment's angle, 2b²-1 is the cosine of the whole angle, and a
    // full turn divided by that angle gives the count. Rounding up keeps the gap within 0.01. For
    // radius 2, b is 0.995, the angle about 0.2 and the quotient about 31.4, so 32 segments.
    const int segments = static_cast<int>(std::ceil(2.0f * engine::Mathf::PI / std::acos(2.0f * b * b - 1.0f)));
    // The extra point lies at 360 degrees, on top of the first, and closes the circle.
    line.SetPositionCount(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        float angle = static_cast<float>(i) * 360.0f / static_cast<float>(segments) * engine::Mathf::Deg2Rad;
        line.SetPosition(i, {radius * std::cos(angle), radius * std::sin(angle), 0});
    }
    line.SetMaterial(isDotted ? dottedMaterial : plainMaterial);
    // The dots repeat along the line's length; the renderer's own copy keeps the shared one as it is.
    if (line.material) {
        // Circumference over width gives one repeat per line width: radius 2 and line width 0.05
        // make a dotted width of 0.125 and about 100.5 repeats. Zero width falls back to a scale
        // of 1 instead of dividing by it.
        engine::Vector2 scale = isDotted && width > 0 ? engine::Vector2{2.0f * engine::Mathf::PI * radius / width, 1.0f}
                                                      : engine::Vector2{1.0f, 1.0f};
        line.instanceMaterial()->mainTextureScale = scale;
    }
}

void CircleLineRenderer::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CircleLineRenderer, engine::Behaviour>("CircleLineRenderer")
        .Field("radius", &CircleLineRenderer::radius)
        .Field("lineWidth", &CircleLineRenderer::lineWidth)
        .Field("isDotted", &CircleLineRenderer::isDotted)
        .Field("plainMaterial", &CircleLineRenderer::plainMaterial)
        .Field("dottedMaterial", &CircleLineRenderer::dottedMaterial)
        .Method("SetRadius", &CircleLineRenderer::SetRadius)
        .Method("SetWidth", &CircleLineRenderer::SetWidth)
        .Method("SetIsDotted", &CircleLineRenderer::SetIsDotted);
}
