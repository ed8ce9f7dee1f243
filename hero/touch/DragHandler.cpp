/*
 * Lets the pointer drag a UI element and publishes where it was dropped. Awake attaches three
 * handlers to the event trigger: pressing records the start and the grab offset, dragging moves
 * the element by that offset, and releasing either undoes a negligible move or stores the new
 * position. The handlers do nothing while canDrag is false.
 */
#include "hero/touch/DragHandler.h"

#include "core/values/VectorVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

void DragHandler::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DragHandler, engine::Behaviour>("DragHandler")
        .Field("canDrag", &DragHandler::canDrag)
        .Field("eventTrigger", &DragHandler::eventTrigger)
        .Field("positionData", &DragHandler::positionData)
        .Method("EnableDrag", &DragHandler::EnableDrag)
        .Method("DisableDrag", &DragHandler::DisableDrag);
}

void DragHandler::Awake() {
    if (!eventTrigger) eventTrigger = GetComponent<engine::EventTrigger>();
    // The flag keeps the handlers from being attached twice.
    if (!eventTrigger || _listening) return;
    _listening = true;
    using Type = engine::EventTriggerType;
    eventTrigger->AddListener(Type::PointerDown, this, [this](engine::PointerEventData& e) { PointerDown(e); });
    eventTrigger->AddListener(Type::Drag, this, [this](engine::PointerEventData& e) { Drag(e); });
    eventTrigger->AddListener(Type::PointerUp, this, [this](engine::PointerEventData& e) { PointerUp(e); });
}

// The handlers capture this object, so they must be detached before it goes away.
void DragHandler::OnDestroy() {
    if (!eventTrigger || !_listening) return;
    using Type = engine::EventTriggerType;
    eventTrigger->RemoveListener(Type::PointerDown, this);
    eventTrigger->RemoveListener(Type::Drag, this);
    eventTrigger->RemoveListener(Type::PointerUp, this);
    _listening = false;
}

void DragHandler::OnDisable() {
    // After being disabled, the element stays put until dragging is allowed again.
    canDrag = false;
    if (eventTrigger) eventTrigger->SetEnabled(true);
}

engine::Vector3 DragHandler::PointerInParent(const engine::PointerEventData& e) const {
    // The parent's frame and the anchored position differ by a constant, which the offset takes up.
    const auto* rect = GetComponent<engine::RectTransform>();
    // Without a parent rectangle the raw screen position is used; press and drag both go through
    // here, so their frames match.
    const engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    const engine::Vector2 at = parent ? parent->ScreenToLocal(e.position) : e.position;
    return {at.x, at.y, 0.0f};
}

void DragHandler::PointerDown(engine::PointerEventData& e) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!canDrag || !rect) return;
    _startPosition = {rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f};
    _draggedPosition = _startPosition;
    const engine::Vector3 pointer = PointerInParent(e);
    // Keeps the grabbed point under the pointer. An element at (100, 50) pressed at (110, 45) gets
    // the offset (10, -5); moving the pointer to (130, 45) puts it at (120, 50).
    _offset = {pointer.x - _startPosition.x, pointer.y - _startPosition.y, 0.0f};
}

void DragHandler::Drag(engine::PointerEventData& e) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!canDrag || !rect) return;
    const engine::Vector3 pointer = PointerInParent(e);
    rect->SetAnchoredPosition({pointer.x - _offset.x, pointer.y - _offset.y});
    // Read back from the element, so the value published on release is the position it really
    // took.
    _draggedPosition = {rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f};
}

void DragHandler::PointerUp(engine::PointerEventData&) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!canDrag || !rect) return;
    const float dx = rect->anchoredPosition().x - _startPosition.x;
    const float dy = rect->anchoredPosition().y - _startPosition.y;
    // Compares squared distances, so the limit is 0.00001 units. A plain press returns to the
    // exact start and leaves positionData untouched.
    if (dx * dx + dy * dy < 1e-10f) {
        rect->SetAnchoredPosition({_startPosition.x, _startPosition.y});
        return;
    }
    rect->SetAnchoredPosition({_draggedPosition.x, _draggedPosition.y});
    _draggedPositionVector = _draggedPosition;
    // Published once per drag, on release, and not for the positions in between.
    if (positionData) positionData->SetValue(_draggedPosition);
}
