/*
 * Opens the later acts from the cleared-level count each time the screen is entered, then brings
 * in the panel. ActivateAct changes the window picture, its raycast target and the button
 * together, and is also registered by name for outside callers.
 */
#include "interface/screens/GameWorldSelectScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/MenuDataSO.h"
#include "core/values/IntVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void GameWorldSelectScreen::Enter() {
    // Without game data, or in the demo, both acts stay as the scene set them up. A missing
    // LevelsCleared variable counts as 0.
    if (gameManagerData && !gameManagerData->DemoMode) {
        const int cleared = gameManagerData->LevelsCleared ? gameManagerData->LevelsCleared->Value : 0;
        // The tests are independent: 8 cleared opens act 2 alone, 12 opens both. Repeating this on
        // a later entry just sets the same state again.
        if (cleared > 5) ActivateAct(2);
        if (cleared > 11) ActivateAct(3);
    }
    ArriveWithBackButton(gameWorldSelectPanel.Get(), gameWorldSelectPanelPositions, backButton.Get(),
                         backButtonPositions, backButtonElement.Get());
}

void GameWorldSelectScreen::Exit() {
    LeaveWithBackButton(gameWorldSelectPanel.Get(), gameWorldSelectPanelPositions, backButton.Get(),
                        backButtonPositions, backButtonElement.Get());
}

void GameWorldSelectScreen::ActivateAct(int val) {
    // Other numbers must be turned away here, since the choices below treat whatever is not 2 as
    // act 3.
    if (val != 2 && val != 3) return;
    engine::Image* window = (val == 2 ? Act2Window : Act3Window).Get();
    engine::Button* button = (val == 2 ? Act2Button : Act3Button).Get();
    if (window) {
        if (menuData) window->SetSprite(val == 2 ? menuData->Act2WindowActive : menuData->Act3WindowActive);
        window->SetRaycastTarget(true);
    }
    if (button) button->SetInteractable(true);
}

void GameWorldSelectScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = GameWorldSelectScreen;
    registry.Add<GameWorldSelectScreen, MenuScreen>(kTypeName)
        .Field("gameManagerData", &Self::gameManagerData)
        .Field("gameWorldSelectPanel", &Self::gameWorldSelectPanel)
        .Field("gameWorldSelectPanelPositions", &Self::gameWorldSelectPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("Act2Window", &Self::Act2Window)
        .Field("Act3Window", &Self::Act3Window)
        .Field("Act2Button", &Self::Act2Button)
        .Field("Act3Button", &Self::Act3Button)
        .Method("ActivateAct", &Self::ActivateAct);
}

} // namespace ScreenManagement
