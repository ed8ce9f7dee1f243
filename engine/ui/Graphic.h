#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

#include <cstdint>
#include <optional>
#include <utility>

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

    // The fields are written through setters, which mark the canvas drawing the graphic as
    // changed (see RectTransform).
    Color color() const { return _color; }
    void SetColor(Color c);
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { SetColor({_color.r, _color.g, _color.b, a}); }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value);
    // Drawn only outside the ellipse mask above it instead of inside.
    bool drawOutsideMask() const { return _drawOutsideMask; }
    void SetDrawOutsideMask(bool value);
    // The look a control puts on its graphic (normal, pressed, disabled), multiplied in.
    Color tint() const { return _tint; }
    void SetTint(Color t);
    Color DrawColor(const UiDrawState& state) const;

    RectTransform* rectTransform() const;
    virtual void AddDrawCommands(UiDrawList& list, const UiDrawState& state) const = 0;
    // Writes what its draw commands are made from; a graphic with more fields adds them after
    // the base's. An unchanged record lets the canvas keep its draw list.
    virtual void AddDrawInputs(UiDrawInputs& inputs) const;
    // Whether a canvas point hits it, masks and clipping considered.
    bool Raycast(Vector2 canvasPoint, const UiDrawState& state) const;

protected:
    Graphic() = default;
    explicit Graphic(bool raycastTarget, bool drawOutsideMask = false)
        : _raycastTarget(raycastTarget), _drawOutsideMask(drawOutsideMask) {}
    // Tells the canvas drawing this graphic that what it draws changed.
    void MarkCanvasChanged() const;
    // A field setter's common part: writes and marks only when the value differs.
    template <class T, class V> void Change(T& field, V&& value) {
        if (field == value) return;
        field = std::forward<V>(value);
        MarkCanvasChanged();
    }

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    bool _drawOutsideMask = false;
    Color _tint = Color::white();
    mutable RectTransform* _rect = nullptr;
    mutable std::uint64_t _rectVersion = 0;
};

} // namespace engine
