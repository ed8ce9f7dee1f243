#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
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
Vector2 Div(Vector2 a, Vector2 b) { return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f}; }
} // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        if (auto* c = r->GetComponent<Canvas>()) found = c;
    }
    return found;
}

Rect RectTransform::LayoutRect() const {
    RectTransform* parent = parentRect();
    if (!parent) {
        if (auto* own = GetComponent<Canvas>(); own && own->IsScreenSpace()) return own->RootRect();
    }
    const Rect p = parent ? parent->LayoutRect() : Rect{};
    const Vector2 lo = p.min() + Mul(p.size(), anchorMin);
    const Vector2 hi = p.min() + Mul(p.size(), anchorMax);
    const Vector2 size = (hi - lo) + sizeDelta;
    const Vector2 pivotPoint = lo + Mul(hi - lo, pivot) + anchoredPosition;
    const Vector2 min = pivotPoint - Mul(size, pivot);
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    const Vector2 s = LayoutRect().size();
    return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

Vector2 RectTransform::PivotPoint() const {
    const Rect r = LayoutRect();
    return r.min() + Mul(r.size(), pivot);
}

Vector2 RectTransform::localPosition2D() const {
    RectTransform* parent = parentRect();
    return PivotPoint() - (parent ? parent->PivotPoint() : Vector2{});
}

void RectTransform::SetLocalPosition2D(Vector2 p) { anchoredPosition += p - localPosition2D(); }

void RectTransform::SetSize(Vector2 size) {
    RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->LayoutRect().size() : Vector2{};
    sizeDelta = size - Mul(parentSize, anchorMax - anchorMin);
}

Vector2 RectTransform::ToCanvas(Vector2 p) const {
    RectTransform* parent = parentRect();
    if (!parent && GetComponent<Canvas>()) return p; // a root canvas's frame is the canvas frame
    const Vector2 pivotPoint = PivotPoint();
    const Vector2 inParent = pivotPoint + Mul(p - pivotPoint, Scale2(*this));
    return parent ? parent->ToCanvas(inParent) : inParent;
}

Vector2 RectTransform::FromCanvas(Vector2 c) const {
    RectTransform* parent = parentRect();
    if (!parent && GetComponent<Canvas>()) return c;
    const Vector2 inParent = parent ? parent->FromCanvas(c) : c;
    const Vector2 pivotPoint = PivotPoint();
    return pivotPoint + Div(inParent - pivotPoint, Scale2(*this));
}

Rect RectTransform::CanvasRect() const {
    const Rect r = LayoutRect();
    return Rect::MinMax(ToCanvas(r.min()), ToCanvas(r.max()));
}

Vector2 RectTransform::CanvasScale() const {
    Vector2 s = Vector2::one();
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        if (!r->parentRect() && r->GetComponent<Canvas>()) break;
        s = Mul(s, Scale2(*r));
    }
    return s;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    Canvas* c = canvas();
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

void RectTransform::Reflect(TypeRegistry& registry) {
    registry.Add<RectTransform, Component>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Method("SetAnchoredX", &RectTransform::SetAnchoredX)
        .Method("SetAnchoredY", &RectTransform::SetAnchoredY)
        .Method("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Method("SetSizeDelta", &RectTransform::SetSizeDelta);
}

} // namespace engine
