/*
 * Turns a value and a size, both held between 0 and 1, into the handle's anchors, so the handle is
 * placed as a share of its track. Dragging runs the same mapping backwards: the pointer becomes a
 * fraction of the track, the offset taken when the drag began is subtracted, and the result goes
 * through SetValue. That one path clamps, moves the handle and raises the event.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Scrollbar::Set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Compared after clamping, so pulling on past an end raises no further events.
    const bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Scrollbar::SetSize(float s) {
    size = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // The handle travels only the part its size leaves free: size 0.2 and value 0.5 give 0.4, so
    // it spans 0.4 to 0.6.
    const float lo = value * (1.0f - size);
    if (direction == ScrollbarDirection::LeftToRight)
        handle->SetAnchors({lo, 0.0f}, {lo + size, 1.0f});
    else
        handle->SetAnchors({0.0f, lo}, {1.0f, lo + size});
    handle->SetSizeDelta({0.0f, 0.0f});
    handle->SetAnchoredPosition({0.0f, 0.0f});
}

namespace {
float Along(const Scrollbar& bar, const RectTransform& track, Vector2 screen) {
    const Vector2 local = track.ScreenToLocal(screen);
    const Rect r = track.rect();
    return bar.direction == ScrollbarDirection::LeftToRight ? (r.width > 0 ? (local.x - r.x) / r.width : 0.0f)
                                                            : (r.height > 0 ? (local.y - r.y) / r.height : 0.0f);
}
} // namespace

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track || !IsInteractable()) return;
    const float at = Along(*this, *track, e.pressPosition);
    // Distance from the handle's centre to the press: with the centre at 0.5, a press at 0.55
    // keeps 0.05, and the handle does not jump under the pointer.
    _grabOffset = at - (value * (1.0f - size) + size * 0.5f);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    // A handle filling its track has no travel, and the division below would be by zero.
    if (!track || !IsInteractable() || size >= 1.0f) return;
    const float centre = Along(*this, *track, e.position) - _grabOffset;
    // Undoes the mapping in UpdateVisuals: centre 0.7 with size 0.2 gives 0.6 / 0.8 = 0.75.
    SetValue((centre - size * 0.5f) / (1.0f - size));
}

void Scrollbar::Reflect(TypeRegistry& registry) {
    registry.Add<Scrollbar, Selectable>("Scrollbar")
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}

} // namespace engine
