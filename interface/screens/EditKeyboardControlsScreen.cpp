#include "interface/screens/EditKeyboardControlsScreen.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void EditKeyboardControlsScreen::Enter() {
    if (backButton) {
        SlideIn(*backButton, backButtonPositions, SlideAxis::X).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    if (editTitleField) SlideIn(*editTitleField, editTitleFieldPositions, SlideAxis::Y);
    if (keyboardPanel) keyboardPanel->SetActive(true);
    if (keyboardPanelTransform) SlideIn(*keyboardPanelTransform, keyboardPanelPositions, SlideAxis::Y);
    OnScreenEnterEvent.Invoke();
}

void EditKeyboardControlsScreen::Exit() {
    if (backButtonElement) backButtonElement->SetInteractable(false);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::X);
    if (editTitleField) SlideOut(*editTitleField, editTitleFieldPositions, SlideAxis::Y);
    if (keyboardPanelTransform) {
        SlideOut(*keyboardPanelTransform, keyboardPanelPositions, SlideAxis::Y).OnComplete([this] {
            HideKeyboardPanel();
        });
    } else {
        HideKeyboardPanel();
    }
    OnScreenExitEvent.Invoke();
}

void EditKeyboardControlsScreen::HideKeyboardPanel() {
    if (keyboardPanel) keyboardPanel->SetActive(false);
}

void EditKeyboardControlsScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = EditKeyboardControlsScreen;
    registry.Add<EditKeyboardControlsScreen, ScreenBase>(kTypeName)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("editTitleField", &Self::editTitleField)
        .Field("editTitleFieldPositions", &Self::editTitleFieldPositions)
        .Field("keyboardPanelTransform", &Self::keyboardPanelTransform)
        .Field("keyboardPanelPositions", &Self::keyboardPanelPositions)
        .Field("keyboardPanel", &Self::keyboardPanel)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("OnScreenEnterEvent", &Self::OnScreenEnterEvent)
        .Field("OnScreenExitEvent", &Self::OnScreenExitEvent)
        .Method("HideKeyboardPanel", &Self::HideKeyboardPanel);
}

} // namespace ScreenManagement
