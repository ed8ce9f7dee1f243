/*
 * Turns anchors, pivot, offset and size delta into rectangles, and maps points between an object's
 * frame, the canvas and the screen. Layout recurses up the parent links, which are cached against
 * the hierarchy version, and LayoutIn resolves one level against its parent's result. Mapping
 * collects the scales on the way down from the root, and the canvas and screen queries build on
 * it. Layout frames are unscaled: Transform scale enters only in the canvas conversions.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Scale2(const Component& c) {
    const Vector3 s = c.transform().localScale();
    return {s.x, s.y};
}
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// An axis with zero scale gives 0 instead of dividing, so FromCanvas answers the pivot's
// coordinate there.
Vector2 Div(Vector2 a, Vector2 b) { return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f}; }
} // namespace

// Asking the parent for its canvas refreshes the parent's links too, so one stale call brings the
// chain above up to date. The chain ends at the first parent without a RectTransform.
const RectTransform::Links& RectTransform::Linked() const {
    const std::uint64_t now = HierarchyVersion::Current();
    if (_links.version == now) return _links;
    Transform* parentTransform = transform().parent();
    RectTransform* parent = parentTransform ? parentTransform->gameObject().GetComponent<RectTransform>() : nullptr;
    Canvas* own = GetComponent<Canvas>();
    // The topmost canvas on the way up is the one drawn.
    Canvas* aboveRoot = parent ? parent->canvas() : nullptr;
    _links = {now, parent, own, aboveRoot ? aboveRoot : own};
    return _links;
}

void RectTransform::MarkCanvasChanged() const {
    if (Canvas* drawn = canvas()) drawn->MarkChanged();
}

const UiNodeParts& RectTransform::Parts() const {
    if (_parts.version != HierarchyVersion::Current()) _parts.Gather(gameObject());
    return _parts;
}

Rect RectTransform::LayoutRect() const {
    RectTransform* parent = parentRect();
    if (parent) return LayoutIn(parent->LayoutRect());
    // A screen-space root takes its size from the canvas; its own anchors and size delta play no
    // part.
    if (Canvas* own = Linked().ownCanvas; own && own->IsScreenSpace()) return own->RootRect();
    return LayoutIn(Rect{});
}

// With a parent 200 wide at 0, both anchors at 0.5, pivot 0.5 and size delta 100, lo and hi are
// 100 and the result spans 50 to 150. With anchors 0 and 1 and size delta -20 it spans 10 to 190.
Rect RectTransform::LayoutIn(const Rect& p) const {
    const Vector2 lo = p.min() + Mul(p.size(), _anchorMin);
    const Vector2 hi = p.min() + Mul(p.size(), _anchorMax);
    const Vector2 size = (hi - lo) + _sizeDelta;
    const Vector2 pivotPoint = lo + Mul(hi - lo, _pivot) + _anchoredPosition;
    const Vector2 min = pivotPoint - Mul(size, _pivot);
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    const Vector2 s = LayoutRect().size();
    return {-s.x * _pivot.x, -s.y * _pivot.y, s.x, s.y};
}

Vector2 RectTransform::PivotPoint() const {
    const Rect r = LayoutRect();
    return r.min() + Mul(r.size(), _pivot);
}

Vector2 RectTransform::localPosition2D() const {
    RectTransform* parent = parentRect();
    return PivotPoint() - (parent ? parent->PivotPoint() : Vector2{});
}

// The pivot point moves one for one with the anchored position, so adding the missing distance is
// enough.
void RectTransform::SetLocalPosition2D(Vector2 p) { SetAnchoredPosition(_anchoredPosition + (p - localPosition2D())); }

// Solves LayoutIn's size for the delta: 150 wide in a parent of 200 with anchors 0 and 1 needs a
// delta of -50.
void RectTransform::SetSize(Vector2 size) {
    RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->LayoutRect().size() : Vector2{};
    SetSizeDelta(size - Mul(parentSize, _anchorMax - _anchorMin));
}

RectTransform::CanvasMapping RectTransform::Mapping() const {
    CanvasMapping m;
    if (RectTransform* parent = parentRect()) {
        m = parent->Mapping();
        m.layout = LayoutIn(m.layout);
    } else if (Canvas* own = Linked().ownCanvas) {
        // A root canvas's frame is the canvas frame.
        m.layout = own->IsScreenSpace() ? own->RootRect() : LayoutIn(Rect{});
        // Leaves before the root canvas's own scale is applied; FromCanvas and CanvasScale stop at
        // the same place and must stay in step.
        return m;
    } else {
        m.layout = LayoutIn(Rect{});
    }
    // Own scale about the pivot first, then the levels above.
    const Vector2 s = Scale2(*this);
    const Vector2 pivotPoint = m.layout.min() + Mul(m.layout.size(), _pivot);
    // Uses the scale of the levels above, so it has to come before the next line. Scale 2 about a
    // pivot at 100 under an unscaled parent gives offset -100: 100 stays at 100 and 110 goes to
    // 120.
    m.offset = m.offset + Mul(m.scale, pivotPoint - Mul(pivotPoint, s));
    m.scale = Mul(m.scale, s);
    return m;
}

Vector2 RectTransform::ToCanvas(Vector2 p) const {
    const CanvasMapping m = Mapping();
    return Mul(p, m.scale) + m.offset;
}

// Undoes the outermost scale first, the reverse of the order in which Mapping combines them.
Vector2 RectTransform::FromCanvas(Vector2 c) const {
    RectTransform* parent = parentRect();
    if (!parent && Linked().ownCanvas) return c;
    const Vector2 inParent = parent ? parent->FromCanvas(c) : c;
    const Vector2 pivotPoint = PivotPoint();
    return pivotPoint + Div(inParent - pivotPoint, Scale2(*this));
}

Rect RectTransform::CanvasRect() const {
    const CanvasMapping m = Mapping();
    return Rect::MinMax(Mul(m.layout.min(), m.scale) + m.offset, Mul(m.layout.max(), m.scale) + m.offset);
}

Vector2 RectTransform::CanvasScale() const {
    Vector2 s = Vector2::one();
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        if (!r->parentRect() && r->Linked().ownCanvas) break;
        s = Mul(s, Scale2(*r));
    }
    return s;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    Canvas* c = canvas();
    // Without a canvas, screen pixels are taken as canvas units.
    const Vector2 canvasPoint = c ? c->ScreenToCanvas(screen) : screen;
    return FromCanvas(canvasPoint) - PivotPoint();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Canvas* c = canvas();
    return CanvasRect().Contains(c ? c->ScreenToCanvas(screen) : screen);
}

Rect RectTransform::ScreenRect() const {
    Canvas* c = canvas();
    const Rect r = CanvasRect();
    return c ? c->CanvasToScreen(r) : r;
}

// The registered setters end in Change, so calling them marks the canvas.
void RectTransform::Reflect(TypeRegistry& registry) {
    registry.Add<RectTransform, Component>("RectTransform")
        .Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta)
        .Method("SetAnchoredX", &RectTransform::SetAnchoredX)
        .Method("SetAnchoredY", &RectTransform::SetAnchoredY)
        .Method("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Method("SetSizeDelta", &RectTransform::SetSizeDelta)
        .Method("SetPivot", &RectTransform::SetPivot);
}

} // namespace engine
