#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class TypeRegistry;

// A strip through a list of points, its width and colour blended from start to end.
class LineRenderer : public Renderer {
public:
    static void Reflect(TypeRegistry& registry);

    std::vector<Vector3> positions;
    bool useWorldSpace = true; // false: the points are in the object's local space
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int numCapVertices = 0;
    int numCornerVertices = 0;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }

    // The points in world space, the closing point included when looping.
    std::vector<Vector3> WorldPoints() const;
    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;
};

} // namespace engine
