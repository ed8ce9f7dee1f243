/*
 * Keeps two flags, pressed and hovered, from the pointer events and derives the target graphic's
 * tint from them and from whether the control is interactable. The events only change a flag and
 * then call UpdateLook, which works the tint out afresh. LateUpdate calls it as well, so a canvas
 * group that changes without telling the control still shows.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned beforehand wins; otherwise one on the same object is taken.
    if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Otherwise a press held while the control is switched off would show again once it is
    // switched back on.
    if (!value) _pressed = false;
    UpdateLook();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Of(gameObject(), _groups).interactable; }

void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    // Set directly, because UpdateLook would pick the disabled tint for a control that is not
    // interactable.
    if (Graphic* g = targetGraphic.Get()) g->SetTint(colors.normalColor);
}

void Selectable::UpdateLook() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // The order is the priority: disabled hides pressed, and pressed hides hovered.
    if (!IsInteractable())
        g->SetTint(colors.disabledColor);
    else if (_pressed)
        g->SetTint(colors.pressedColor);
    else if (_hovered)
        g->SetTint(colors.highlightedColor);
    else
        g->SetTint(colors.normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a press ends even if the control was switched off
    // meanwhile.
    _pressed = false;
    UpdateLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    UpdateLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    UpdateLook();
}

void Selectable::Reflect(TypeRegistry& registry) {
    registry.Add<Selectable, Behaviour>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& b) {
    b.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor);
}

} // namespace engine
