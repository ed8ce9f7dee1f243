#include "interface/screens/EditMobileControlsScreen.h"

#include "core/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void EditMobileControlsScreen::Enter() {
    if (gameHUD) gameHUD->SetActive(false);
    if (backButton) {
        SlideIn(*backButton, backButtonPositions, SlideAxis::X).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    if (resetButtonPanel) SlideIn(*resetButtonPanel, resetButtonPanelPositions, SlideAxis::Y);
    OnScreenEnterEvent.Invoke();
    if (MobileEditEnterEvent) MobileEditEnterEvent->Raise();
}

void EditMobileControlsScreen::Exit() {
    if (gameHUD) gameHUD->SetActive(true);
    if (backButtonElement) backButtonElement->SetInteractable(false);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::X);
    if (resetButtonPanel) SlideOut(*resetButtonPanel, resetButtonPanelPositions, SlideAxis::Y);
    if (MobileEditExitEvent) MobileEditExitEvent->Raise();
    OnScreenExitEvent.Invoke();
}

void EditMobileControlsScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = EditMobileControlsScreen;
    registry.Add<EditMobileControlsScreen, ScreenBase>(kTypeName)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("resetButtonPanel", &Self::resetButtonPanel)
        .Field("resetButtonPanelPositions", &Self::resetButtonPanelPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("gameHUD", &Self::gameHUD)
        .Field("MobileEditEnterEvent", &Self::MobileEditEnterEvent)
        .Field("MobileEditExitEvent", &Self::MobileEditExitEvent)
        .Field("OnScreenEnterEvent", &Self::OnScreenEnterEvent)
        .Field("OnScreenExitEvent", &Self::OnScreenExitEvent);
}

} // namespace ScreenManagement
