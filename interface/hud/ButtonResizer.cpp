/*
 * Scales a button in steps and mirrors the scale into a shared value. The working copy is
 * _buttonSize: Start loads it, the two step methods change it, apply it and write it back, and a
 * reset changes it without writing.
 */
#include "interface/hud/ButtonResizer.h"

#include "core/values/FloatVariable.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

void ButtonResizer::Start() {
    // The shared value wins over buttonSize, which serves only when no shared value is assigned.
    _buttonSize = scaleData ? scaleData->Value : buttonSize;
    if (button) button->transform().SetLocalScale({_buttonSize, _buttonSize, _buttonSize});
}

void ButtonResizer::ApplyScale(float size) {
    buttonSizeVector = {size, size, size};
    if (button) button->transform().SetLocalScale(buttonSizeVector);
}

void ButtonResizer::IncreaseButtonSize() {
    // With a maximum of 1.0, a size of 0.95 still grows to 1.05, and the next call leaves it
    // there.
    if (_buttonSize < maxButtonSize) _buttonSize += 0.1f;
    ApplyScale(_buttonSize);
    if (scaleData) scaleData->Value = _buttonSize;
}

void ButtonResizer::DecreaseButtonSize() {
    if (_buttonSize > minButtonSize) _buttonSize -= 0.1f;
    ApplyScale(_buttonSize);
    if (scaleData) scaleData->Value = _buttonSize;
}

void ButtonResizer::ResetScale() {
    // The next step counts from buttonSize and then overwrites the shared value.
    _buttonSize = buttonSize;
    ApplyScale(buttonSize);
}

void ButtonResizer::ToggleResizeButtons(bool val) {
    for (const auto& control : resizeButtons) {
        if (control) control->SetActive(val);
    }
}

void ButtonResizer::Reflect(engine::TypeRegistry& registry) {
    using Self = ButtonResizer;
    registry.Add<ButtonResizer, engine::Behaviour>("ButtonResizer")
        .Field("scaleData", &Self::scaleData)
        .Field("button", &Self::button)
        .Field("buttonSize", &Self::buttonSize)
        .Field("maxButtonSize", &Self::maxButtonSize)
        .Field("minButtonSize", &Self::minButtonSize)
        .Field("resizeButtons", &Self::resizeButtons)
        .Method("IncreaseButtonSize", &Self::IncreaseButtonSize)
        .Method("DecreaseButtonSize", &Self::DecreaseButtonSize)
        .Method("ResetScale", &Self::ResetScale)
        .Method("ToggleResizeButtons", &Self::ToggleResizeButtons);
}
