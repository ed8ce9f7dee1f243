/*
 * Gives menu screens a common arrival and departure for a panel and its back button. Derived
 * screens pass in their own widgets and positions, and this class stores none of them. A missing
 * panel or button is skipped, and the rest still runs.
 */
#include "interface/screens/MenuScreen.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void MenuScreen::ArriveWithBackButton(engine::RectTransform* panel, engine::Vector2 panelPositions,
                                      engine::RectTransform* backButton, engine::Vector2 backButtonPositions,
                                      engine::Button* backButtonElement) {
    FadeBackgroundOverlay(true);
    if (panel) SlideIn(*panel, panelPositions, SlideAxis::Y);
    if (backButton) {
        // The slide ends after this function has returned, so the callback keeps a Ref and checks
        // it rather than trusting the raw pointer.
        engine::Ref<engine::Button> back(backButtonElement);
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([back] {
            if (back) back->SetInteractable(true);
        });
    } else if (backButtonElement) {
        // With no transform to slide there is no completion to wait for, so the button is enabled
        // at once.
        backButtonElement->SetInteractable(true);
    }
    PlayWindowSwoosh();
}

void MenuScreen::LeaveWithBackButton(engine::RectTransform* panel, engine::Vector2 panelPositions,
                                     engine::RectTransform* backButton, engine::Vector2 backButtonPositions,
                                     engine::Button* backButtonElement) {
    // Disabled before the slides start, so that a press during the departure cannot trigger it
    // again.
    if (backButtonElement) backButtonElement->SetInteractable(false);
    if (panel) SlideOut(*panel, panelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

void MenuScreen::Reflect(engine::TypeRegistry& registry) { registry.Add<MenuScreen, ScreenBase>("MenuScreen"); }

} // namespace ScreenManagement
