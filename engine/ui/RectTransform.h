#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiNodeParts.h"

#include <cstdint>

namespace engine {

class TypeRegistry;

class Canvas;

// The layout of a user-interface object beside its Transform: anchors within the parent's rect,
// a pivot, an offset of the pivot from the anchors and a size added to the anchors' span.
// Coordinates are canvas units with y up; the object's Transform scale scales it about its pivot.
class RectTransform final : public Component {
public:
    static void Reflect(TypeRegistry& registry);

    // The fields are written through setters, which mark the canvas drawing them as changed: an
    // unmarked canvas keeps its layout and draw list without looking at its rectangles again.
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }

    void SetAnchoredX(float x) { SetAnchoredPosition({x, _anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({_anchoredPosition.x, y}); }
    void SetAnchoredPosition(Vector2 p) { Change(_anchoredPosition, p); }
    void SetSizeDelta(Vector2 s) { Change(_sizeDelta, s); }
    void SetPivot(Vector2 p) { Change(_pivot, p); }
    void SetAnchorMin(Vector2 min) { Change(_anchorMin, min); }
    void SetAnchorMax(Vector2 max) { Change(_anchorMax, max); }
    void SetAnchors(Vector2 min, Vector2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    // Tells the canvas drawing this object that something it draws from here changed (the
    // graphics' and this rectangle's setters call it).
    void MarkCanvasChanged() const;
    // Makes the rectangle exactly `size` big without moving its anchors.
    void SetSize(Vector2 size);

    // The rectangle in the parent's (unscaled) frame; a root canvas answers its screen area.
    Rect LayoutRect() const;
    // The rectangle around its own pivot, as local geometry works with it.
    Rect rect() const;
    Vector2 size() const { return LayoutRect().size(); }
    // Where the pivot sits in the parent's frame, and relative to the parent's pivot.
    Vector2 PivotPoint() const;
    Vector2 localPosition2D() const;
    void SetLocalPosition2D(Vector2 p);

    // Between the object's own frame (that of LayoutRect) and the canvas frame.
    Vector2 ToCanvas(Vector2 pointInParentFrame) const;
    Vector2 FromCanvas(Vector2 canvasPoint) const;
    Rect CanvasRect() const;
    // The scale from this object's frame to the canvas, through every ancestor's scale.
    Vector2 CanvasScale() const;

    // Screen pixels (from the bottom left) to the object's frame relative to its pivot, and its
    // rect on screen.
    Vector2 ScreenToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    Rect ScreenRect() const;

    RectTransform* parentRect() const { return Linked().parent; }
    // The root canvas this rectangle is drawn on, if any.
    Canvas* canvas() const { return Linked().rootCanvas; }
    // What the interface walks visit on this object (see UiNodeParts).
    const UiNodeParts& Parts() const;

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};

    void Change(Vector2& field, Vector2 value) {
        if (field == value) return;
        field = value;
        MarkCanvasChanged();
    }

    // Where the rectangle hangs, found again only once the hierarchy has changed: layout asks for
    // it at every level of every rectangle, every frame.
    struct Links {
        std::uint64_t version = 0;
        RectTransform* parent = nullptr;
        Canvas* ownCanvas = nullptr;
        Canvas* rootCanvas = nullptr;
    };
    const Links& Linked() const;

    // This rectangle's layout and the map from its frame to the canvas frame (a scale, then an
    // offset per axis), with each level above laid out once.
    struct CanvasMapping {
        Rect layout;
        Vector2 scale{1.0f, 1.0f};
        Vector2 offset;
    };
    CanvasMapping Mapping() const;
    // The layout within a parent laid out at `parent`.
    Rect LayoutIn(const Rect& parent) const;

    mutable Links _links;
    mutable UiNodeParts _parts;
};

} // namespace engine
