#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class LineRenderer;
class Material;
class TypeRegistry;
} // namespace engine

// Draws a circle with its line renderer, plain or dotted; each chord lies at most 0.01 inside it.
class CircleLineRenderer : public engine::Behaviour {
public:
    static constexpr float DOTTED_LINE_TICKNESS_RATIO = 2.5f;
    static constexpr int NUM_CAP_VERTICES = 6;

    float radius = 2;
    float lineWidth = 0.05f;
    bool isDotted = false;
    engine::Material* plainMaterial = nullptr;
    engine::Material* dottedMaterial = nullptr;
    engine::Ref<engine::LineRenderer> lineRenderer;

    void SetRadius(float r);
    void SetWidth(float width);
    void SetIsDotted(bool dotted);

    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Draw();
};
