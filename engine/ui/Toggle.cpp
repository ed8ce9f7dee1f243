/*
 * Keeps an on/off state that a click flips, and enables or disables the check graphic to match.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    // Setting the value it already has notifies nobody.
    if (value == isOn) return;
    // State and graphic change first, so listeners find both up to date.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowCheck();
}

void Toggle::ShowCheck() {
    // A toggle without a check graphic still switches.
    if (Graphic* check = graphic.Get()) check->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::Reflect(TypeRegistry& registry) {
    registry.Add<Toggle, Selectable>("Toggle")
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

} // namespace engine
