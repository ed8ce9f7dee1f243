/*
 * Turns one finger's position over the background into a stick value and moves the handle to show
 * it. A press claims the pointer id, drags with that id go through HandleInput, and release or
 * disabling clears both id and value. DynamicJoystick hooks into the same path to place, drag
 * along and hide the background.
 */
#include "engine/ui/Joystick.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {
// Snapped to -1, 0 or 1: zero within 22.5 degrees of the other axis.
float Snap(float value, float other) {
    if (value == 0.0f) return 0.0f;
    // The angle is measured from the other axis, so size does not matter. For (0.9, 0.3) the
    // vertical angle is about 18 degrees and gives 0, while the horizontal one is about 72 and
    // gives 1. Near a diagonal both axes give 1 or -1.
    const float fromOtherAxis = std::atan2(std::abs(value), std::abs(other));
    return fromOtherAxis < 22.5f * 3.14159265f / 180.0f ? 0.0f : (value > 0.0f ? 1.0f : -1.0f);
}
} // namespace

float Joystick::Horizontal() const { return snapX ? Snap(_input.x, _input.y) : _input.x; }
float Joystick::Vertical() const { return snapY ? Snap(_input.y, _input.x) : _input.y; }

void Joystick::OnInitializePotentialDrag(PointerEventData& e) {
    // Works only once OnPointerDown has claimed this pointer; the stick then answers to small
    // movements too.
    if (e.pointerId == _pointerId) e.useDragThreshold = false;
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (_pointerId != NoPointer) return; // already steered by another finger
    _pointerId = e.pointerId;
    // Pressed comes before OnDrag because it may move the background, against which OnDrag
    // measures. The id is set earlier still, as OnDrag ignores other pointers.
    Pressed(e);
    OnDrag(e);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId != _pointerId) return;
    RectTransform* base = background.Get();
    if (!base) return;
    // In the background's frame, y up, relative to its centre.
    const Vector2 local = base->ScreenToLocal(e.position);
    const Rect r = base->rect();
    const Vector2 radius{r.width * 0.5f, r.height * 0.5f};
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    // Subtracting the centre makes the result independent of the background's pivot. With a width
    // of 200, a finger 50 to the right gives 0.5.
    const Vector2 fromCentre = local - r.center();
    Vector2 input{fromCentre.x / radius.x, fromCentre.y / radius.y};
    // Zeroed before the length is taken, so movement along the unused axis counts neither towards
    // the dead zone nor towards full deflection.
    if (axisOptions == AxisOptions::Horizontal) input.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) input.x = 0.0f;
    HandleInput(input.magnitude(), input.normalized(), radius);
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius) {
    // The dead zone cuts off without rescaling: with 0.2, a pull of 0.2 gives 0 and one of 0.3
    // gives 0.3. Beyond 1 only the direction is kept.
    if (magnitude > deadZone)
        _input = magnitude > 1.0f ? normalised : normalised * magnitude;
    else
        _input = {};
    if (RectTransform* stick = handle.Get()) {
        stick->SetAnchoredPosition({_input.x * radius.x * handleRange, _input.y * radius.y * handleRange});
    }
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == _pointerId) Release();
}

// Also runs from OnDisable when nothing is held, so Released has to cope without a press before
// it.
void Joystick::Release() {
    _pointerId = NoPointer;
    _input = {};
    if (RectTransform* stick = handle.Get()) stick->SetAnchoredPosition({});
    Released();
}

void DynamicJoystick::Start() {
    if (RectTransform* base = background.Get()) base->gameObject().SetActive(false);
}

void DynamicJoystick::Pressed(PointerEventData& e) {
    RectTransform* base = background.Get();
    auto* area = GetComponent<RectTransform>();
    if (!base || !area) return;
    // The base is centred under the finger, in the area's frame.
    const Vector2 local = area->ScreenToLocal(e.position);
    const Rect own = area->rect();
    // Anchoring to the area's lower left corner makes the position count from own.min(), which is
    // subtracted below.
    base->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // Shifts the pivot so that the centre lands under the finger: pivot 0 and size 200 put it 100
    // to the left and below.
    const Vector2 pivotOffset{(base->pivot().x - 0.5f) * base->sizeDelta().x,
                              (base->pivot().y - 0.5f) * base->sizeDelta().y};
    base->SetAnchoredPosition(local - own.min() + pivotOffset);
    base->gameObject().SetActive(true);
}

void DynamicJoystick::HandleInput(float magnitude, Vector2 normalised, Vector2 radius) {
    if (magnitude > moveThreshold) {
        if (RectTransform* base = background.Get()) {
            // Moves the base by just the part beyond the threshold: a pull of 1.3 with threshold 1
            // and radius 100 shifts it 30 units towards the finger.
            const Vector2 excess = normalised * (magnitude - moveThreshold);
            base->SetAnchoredPosition(base->anchoredPosition() + Vector2{excess.x * radius.x, excess.y * radius.y});
        }
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}

void DynamicJoystick::Released() {
    if (RectTransform* base = background.Get()) base->gameObject().SetActive(false);
}

void DynamicJoystick::Reflect(TypeRegistry& registry) {
    registry.Add<DynamicJoystick, Joystick>("DynamicJoystick").Field("moveThreshold", &DynamicJoystick::moveThreshold);
}

void FixedJoystick::Reflect(TypeRegistry& registry) { registry.Add<FixedJoystick, Joystick>("FixedJoystick"); }

void Joystick::Reflect(TypeRegistry& registry) {
    registry.Add<Joystick, Behaviour>("Joystick")
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
}

} // namespace engine
