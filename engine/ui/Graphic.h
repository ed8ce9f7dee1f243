#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

#include <cstdint>
#include <optional>

namespace engine {

class TypeRegistry;

class Canvas;
class RectTransform;
class UiDrawInputs;

// What the walk over a canvas tree knows at one object: accumulated group alpha and input flags,
// the clip rectangle and the ellipse mask in force, all in canvas units.
struct UiDrawState {
    const Canvas* canvas = nullptr;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rect> clip;
    std::optional<Rect> ellipseMask;

    // Canvas units to the list's output units (pixels or world units), and the pixels per unit.
    Rect ToOutput(const Rect& canvasRect) const;
    float outputScale() const;
    bool Visible(Vector2 canvasPoint, bool outsideMask) const;
    void Decorate(UiDrawCommand& command, bool outsideMask) const;
};

// Something drawn on a canvas: a colour with alpha, and whether it catches the pointer.
class Graphic : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    Color color = Color::white();
    bool raycastTarget = true;
    // Drawn only outside the ellipse mask above it instead of inside.
    bool drawOutsideMask = false;

    void SetColor(Color c) { color = c; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // The look a control puts on its graphic (normal, pressed, disabled), multiplied in.
    Color tint() const { return _tint; }
    void SetTint(Color t) { _tint = t; }
    Color DrawColor(const UiDrawState& state) const;

    RectTransform* rectTransform() const;
    virtual void AddDrawCommands(UiDrawList& list, const UiDrawState& state) const = 0;
    // Writes what its draw commands are made from; a graphic with more fields adds them after
    // the base's. An unchanged record lets the canvas keep its draw list.
    virtual void AddDrawInputs(UiDrawInputs& inputs) const;
    // Whether a canvas point hits it, masks and clipping considered.
    bool Raycast(Vector2 canvasPoint, const UiDrawState& state) const;

private:
    Color _tint = Color::white();
    mutable RectTransform* _rect = nullptr;
    mutable std::uint64_t _rectVersion = 0;
};

} // namespace engine
