/*
 * Tracks the one pointer that holds the button and raises a press and a release event around that
 * hold.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

namespace engine {

void OnScreenButton::OnPointerDown(PointerEventData& e) {
    if (isHeld()) return;
    if (auto* selectable = GetComponent<Selectable>(); selectable && !selectable->IsInteractable()) return;
    _pointerId = e.pointerId;
    onPress.Invoke();
}

void OnScreenButton::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != _pointerId) return;
    // Cleared before the event, so a listener that disables the button does not cause a second
    // release.
    _pointerId = NoPointer;
    onRelease.Invoke();
}

void OnScreenButton::OnDisable() {
    // Without a hold there was no press to pair a release with.
    if (!isHeld()) return;
    _pointerId = NoPointer;
    onRelease.Invoke();
}

void OnScreenButton::Reflect(TypeRegistry& registry) {
    registry.Add<OnScreenButton, Behaviour>("OnScreenButton")
        .Field("onPress", &OnScreenButton::onPress)
        .Field("onRelease", &OnScreenButton::onRelease);
}

} // namespace engine
