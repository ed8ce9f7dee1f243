/*
 * Sends pointer clicks and calls from code through the same check, so a disabled or
 * non-interactable button ignores both.
 */
#include "engine/ui/Button.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Reflect(TypeRegistry& registry) {
    registry.Add<Button, Selectable>("Button").Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

} // namespace engine
