#include "interface/screens/ControlsScreen.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void ControlsScreen::Enter() {
    if (controlsPanel) SlideIn(*controlsPanel, controlsPanelPositions, SlideAxis::Y);
    if (backButton) {
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

void ControlsScreen::Exit() {
    if (backButtonElement) backButtonElement->SetInteractable(false);
    if (controlsPanel) SlideOut(*controlsPanel, controlsPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

void ControlsScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = ControlsScreen;
    registry.Add<ControlsScreen, ScreenBase>(kTypeName)
        .Field("controlsPanel", &Self::controlsPanel)
        .Field("controlsPanelPositions", &Self::controlsPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement);
}

} // namespace ScreenManagement
