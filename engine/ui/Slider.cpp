/*
 * Maps between a value in a range, a 0..1 fraction and anchors on the fill and handle. Pointer
 * input becomes a fraction of the track, flipped for reversed directions, then passes through Set,
 * which limits and stores it, redraws and notifies. Drawing applies the same flip, so the handle
 * follows the pointer.
 */
#include "engine/ui/Slider.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    // Sorted because std::clamp needs its low bound first; the range may run downwards, such as 10
    // to 0.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value) {
        // The range or direction may have changed since the last draw, so the visuals refresh even
        // without an event.
        UpdateVisuals();
        return;
    }
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = Vertical() ? 1 : 0;
    auto set = [axis](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // At t = 0.25 the fill covers 0 to 0.25, or 0.75 to 1 when reversed.
        if (Reversed())
            set(lo, 1.0f - t);
        else
            set(hi, t);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at one point along the axis, so the handle's own size sets its length
        // there.
        const float at = Reversed() ? 1.0f - t : t;
        set(lo, at);
        set(hi, at);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // Measured along the area the handle or fill moves in.
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.Get()) area = handle->parentRect();
    if (!area) {
        if (RectTransform* fill = fillRect.Get()) area = fill->parentRect();
    }
    // With neither a handle nor a fill parent to measure, the slider's own rectangle is used.
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const Vector2 local = area->ScreenToLocal(e.position);
    const Rect r = area->rect();
    float t =
        Vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    // A pointer beyond the track counts as its end. A quarter along gives 0.25, or 0.75 when
    // reversed, which is 7.5 on a 0 to 10 range.
    t = std::clamp(t, 0.0f, 1.0f);
    if (Reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call records the press and its tint, which this override would otherwise lose.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

// Lets even a tiny movement after the press adjust the value.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::Reflect(TypeRegistry& registry) {
    registry.Add<Slider, Selectable>("Slider")
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

} // namespace engine
