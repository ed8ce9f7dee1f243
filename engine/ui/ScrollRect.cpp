/*
 * Scrolls a content rectangle behind a view by drag, scrollbar or normalized position, and lets it
 * glide or spring back afterwards. Drag handlers place the content directly, while Step, run from
 * LateUpdate, measures the drag's velocity and uses it once the drag has ended. Moves go through
 * SetContentPosition, which keeps disabled axes still, refreshes the scrollbars and then raises
 * the change event. CalculateOffset supplies the edge correction that dragging and Step share.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Turns the distance past the edge into a smaller one that approaches the view size but doesn't
// reach it, keeping the sign. 100 past the edge of a 500 view gives about 49.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring step: it eases towards the target in roughly smoothTime and carries
// its speed between calls in currentVelocity. The floor on smoothTime keeps omega finite.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of e to the power -x, which stays between 0 and 1 for positive x.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (currentVelocity + omega * change) * dt;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // The step has reached or crossed the target, so it lands there exactly with zero velocity
    // instead of swinging past.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}
} // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = View();
    return v ? v->LayoutRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    if (!c) return {};
    // The content's frame is its parent's; the viewport is expected to be that parent.
    Rect bounds = c->LayoutRect();
    const Rect view = ViewBounds();
    // Content smaller than the view scrolls as if it were the view's size, about its pivot.
    if (bounds.width < view.width) {
        // The pivot decides where small content rests: 100 wide in a view of 300, pivot 0 keeps
        // its left edge in place and pivot 1 keeps its right edge.
        bounds.x -= (view.width - bounds.width) * c->pivot().x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        bounds.y -= (view.height - bounds.height) * c->pivot().y;
        bounds.height = view.height;
    }
    return bounds;
}

// Answers the correction that closes the gap left if the content moved by `delta`. With a view of
// 0 to 300 and content of 0 to 1000, a delta of 20 gives -20 and a delta of -750 gives 50.
// ContentBounds is at least as large as the view, so an axis can't have a gap at both ends.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const Vector2 min = bounds.min() + delta, max = bounds.max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float minOffset = Axis(view.min(), axis) - Axis(min, axis);
        const float maxOffset = Axis(view.max(), axis) - Axis(max, axis);
        // The small tolerance keeps rounding errors from counting as a gap.
        if (minOffset < -0.001f)
            Axis(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            Axis(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition().x;
    if (!vertical) p.y = c->anchoredPosition().y;
    // An unchanged position raises no event. Otherwise the bars are updated before listeners run,
    // so that they see both in agreement.
    if (p == c->anchoredPosition()) return;
    c->SetAnchoredPosition(p);
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

// 0 means the low edges meet (left, bottom) and 1 the high edges. A view of 0 to 300 over content
// of -350 to 650 gives 350 / 700 = 0.5. Stretched content can give values outside 0 to 1.
Vector2 ScrollRect::normalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float span = Axis(bounds.size(), axis) - Axis(view.size(), axis);
        // With next to nothing to scroll, the division is replaced by one end or the other.
        Axis(result, axis) = span > 0.001f ? (Axis(view.min(), axis) - Axis(bounds.min(), axis)) / span
                                           : (Axis(view.min(), axis) > Axis(bounds.min(), axis) ? 1.0f : 0.0f);
    }
    return result;
}

// Each axis moves the content on its own, so one call can raise the change event twice.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const float span = bounds.width - view.width;
    // The inverse of normalizedPosition: with a view at 0 and a span of 700, 0.5 puts the
    // content's left edge at -350. The value isn't clamped.
    const float wantedMin = view.x - x * span;
    Vector2 p = c->anchoredPosition();
    p.x += wantedMin - bounds.x;
    SetContentPosition(p);
    // Otherwise an earlier glide would carry the content away from the place just set.
    velocity.x = 0.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const float span = bounds.height - view.height;
    // With y up, 1 lowers the content's bottom edge by the full span, which shows its top.
    const float wantedMin = view.y - y * span;
    Vector2 p = c->anchoredPosition();
    p.y += wantedMin - bounds.y;
    SetContentPosition(p);
    velocity.y = 0.0f;
}

void ScrollRect::Start() {
    if (Scrollbar* bar = horizontalScrollbar.Get()) bar->onValueChanged.AddListener(this, &ScrollRect::OnHorizontalBar);
    if (Scrollbar* bar = verticalScrollbar.Get()) bar->onValueChanged.AddListener(this, &ScrollRect::OnVerticalBar);
    // Gives Step a starting point, so the first velocity measured doesn't include the content's
    // initial position.
    if (RectTransform* c = content.Get()) _previousPosition = c->anchoredPosition();
    UpdateScrollbars();
}

void ScrollRect::OnDestroy() {
    if (Scrollbar* bar = horizontalScrollbar.Get())
        bar->onValueChanged.RemoveListener(this, &ScrollRect::OnHorizontalBar);
    if (Scrollbar* bar = verticalScrollbar.Get()) bar->onValueChanged.RemoveListener(this, &ScrollRect::OnVerticalBar);
}

void ScrollRect::OnHorizontalBar(float value) {
    if (!_updatingBars) SetHorizontalNormalizedPosition(value);
}

void ScrollRect::OnVerticalBar(float value) {
    if (!_updatingBars) SetVerticalNormalizedPosition(value);
}

// The flag makes the bar handlers ignore values written here; without it a bar reporting its new
// value would move the content again and zero its velocity.
void ScrollRect::UpdateScrollbars() {
    _updatingBars = true;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const Vector2 n = normalizedPosition();
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        // The handle shows the visible share: a view of 300 over content of 1000 gives 0.3, and
        // content that fits gives 1.
        bar->SetSize(bounds.width > 0 ? std::clamp(view.width / bounds.width, 0.0f, 1.0f) : 1.0f);
        bar->SetValue(n.x);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->SetSize(bounds.height > 0 ? std::clamp(view.height / bounds.height, 0.0f, 1.0f) : 1.0f);
        bar->SetValue(n.y);
    }
    _updatingBars = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = View();
    if (!v || !content) return;
    // Starts from the press position, so the distance covered before the drag began is included in
    // the first move.
    _pointerStart = v->ScreenToLocal(e.pressPosition);
    _contentStart = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!_dragging || !v || !c) return;
    // Measured from the drag's start, not from the last event, so errors don't add up. Using the
    // view's frame puts the movement in its units, whatever its scale on screen.
    const Vector2 pointerDelta = v->ScreenToLocal(e.position) - _pointerStart;
    Vector2 position = _contentStart + pointerDelta;
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // This puts the content exactly at the edge, where Clamped leaves it. Elastic then gives back
    // part of the overshoot: 100 too far in a 500 view ends about 49.5 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

// The velocity is kept, so Step can go on with the glide.
void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() { Step(runtime().time.unscaledDeltaTime); }

// Moves the content only when no drag is on and there is a gap to close or speed left. A zero time
// step is turned away because the velocity is divided by it.
void ScrollRect::Step(float dt) {
    RectTransform* c = content.Get();
    if (!c || dt <= 0.0f) return;
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(velocity, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                float& spring = Axis(_springVelocity, axis);
                // The glide's speed feeds the spring, so content flung past an edge slows and
                // returns without a jump.
                spring = v;
                Axis(position, axis) =
                    SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis), spring, elasticity, dt);
                v = std::abs(spring) < 1.0f ? 0.0f : spring;
            } else if (inertia) {
                // Raising the rate to the power of dt makes the slowdown independent of the frame
                // rate: a rate of 0.1 leaves a tenth of the speed after one second.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1.0f) v = 0.0f;
                Axis(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        // The content hasn't moved yet, so the difference is this step's whole movement, cut off
        // at the edge.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && inertia) {
        const Vector2 moved = (c->anchoredPosition() - _previousPosition) / dt;
        // Blends towards the latest speed, by a fifth at dt 0.02, so one uneven frame doesn't
        // decide the release speed.
        velocity = Vector2::Lerp(velocity, moved, std::min(1.0f, dt * 10.0f));
    }
    // Also recorded outside drags, so a new drag doesn't count earlier movement as its own speed.
    _previousPosition = c->anchoredPosition();
}

// Velocity and drag state aren't registered; they are working values of Step and the drag
// handlers.
void ScrollRect::Reflect(TypeRegistry& registry) {
    registry.Add<ScrollRect, Behaviour>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

} // namespace engine
