/*
 * Turns the start and end of a touch into a direction word and sends it to the onSwipe listeners.
 * The TouchManager on the same object calls SwipeStart and SwipeEnd, which store the two ends of
 * the stroke, and Detect then judges it. Between the two calls Update moves the optional trail
 * object along with the touch.
 */
#include "hero/touch/SwipeDetection.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/touch/TouchManager.h"

#include <cmath>

namespace {
float Dot(engine::Vector2 a, engine::Vector2 b) { return a.x * b.x + a.y * b.y; }
} // namespace

void SwipeDetection::Reflect(engine::TypeRegistry& registry) {
    using Self = SwipeDetection;
    registry.Add<SwipeDetection, engine::Behaviour>("SwipeDetection")
        .Field("_minimumDistance", &Self::_minimumDistance)
        .Field("_maximumTime", &Self::_maximumTime)
        .Field("_directionThreshold", &Self::_directionThreshold)
        .Field("_trail", &Self::_trail)
        .Field("onSwipe", &Self::onSwipe);
}

void SwipeDetection::Awake() { _touchManager = GetComponent<TouchManager>(); }

void SwipeDetection::OnEnable() {
    if (!_touchManager) return;
    _touchManager->OnStartTouch.Add(this, &SwipeDetection::SwipeStart);
    _touchManager->OnEndTouch.Add(this, &SwipeDetection::SwipeEnd);
}

void SwipeDetection::OnDisable() { Unsubscribe(); }

void SwipeDetection::OnDestroy() { Unsubscribe(); }

// Runs on disable and again on destroy, so the removal may be asked for twice.
void SwipeDetection::Unsubscribe() {
    if (!_touchManager) return;
    _touchManager->OnStartTouch.Remove(this, &SwipeDetection::SwipeStart);
    _touchManager->OnEndTouch.Remove(this, &SwipeDetection::SwipeEnd);
}

void SwipeDetection::SwipeStart(engine::Vector2 position, float time) {
    _startPosition = position;
    _startTime = time;
    // The start is stored before this test, so strokes are recognised without a trail too.
    if (!_trail) return;
    _trail->transform().SetPosition({position.x, position.y, 0.0f});
    _trail->SetActive(true);
    _trailRunning = true;
}

void SwipeDetection::Update() {
    if (!_trailRunning || !_trail || !_touchManager) return;
    const engine::Vector2 at = _touchManager->PrimaryPosition();
    _trail->transform().SetPosition({at.x, at.y, 0.0f});
}

void SwipeDetection::SwipeEnd(engine::Vector2 position, float time) {
    if (_trail) _trail->SetActive(false);
    _endPosition = position;
    _endTime = time;
    const std::string word = Detect();
    if (!word.empty()) onSwipe.Invoke(word);
    _trailRunning = false;
}

// With the default limits, a stroke of (0.3, 0.1) in 0.4 s has length 0.316 and direction (0.949,
// 0.316); only the test against right exceeds 0.9. A stroke of (0.3, 0.3) scores 0.707 for both up
// and right and gives no word.
std::string SwipeDetection::Detect() {
    const engine::Vector2 stroke{_endPosition.x - _startPosition.x, _endPosition.y - _startPosition.y};
    const float length = std::sqrt(Dot(stroke, stroke));
    if (length < _minimumDistance || _endTime - _startTime > _maximumTime) return {};
    // The length test guards the division when _minimumDistance is set to zero. The direction is
    // stored for a diagonal stroke too, but a short or slow one leaves the previous value.
    _direction = length > 1e-5f ? engine::Vector2{stroke.x / length, stroke.y / length} : engine::Vector2{};
    if (Dot(_direction, {0.0f, 1.0f}) > _directionThreshold) return "up";
    if (Dot(_direction, {0.0f, -1.0f}) > _directionThreshold) return "down";
    if (Dot(_direction, {-1.0f, 0.0f}) > _directionThreshold) return "left";
    if (Dot(_direction, {1.0f, 0.0f}) > _directionThreshold) return "right";
    return {};
}
