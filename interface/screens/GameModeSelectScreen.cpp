/*
 * Moves the mode panel and its back button in on Enter and out on Exit, leaving the motion itself
 * to the shared MenuScreen helpers. The screen keeps no state between the two calls.
 */
#include "interface/screens/GameModeSelectScreen.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void GameModeSelectScreen::Enter() {
    ArriveWithBackButton(gameModeSelectPanel.Get(), gameModeSelectPositions, backButton.Get(), backButtonPositions,
                         backButtonElement.Get());
}

// Passes the same panel, button and position pairs as Enter, so that the way out matches the way
// in; change both together.
void GameModeSelectScreen::Exit() {
    LeaveWithBackButton(gameModeSelectPanel.Get(), gameModeSelectPositions, backButton.Get(), backButtonPositions,
                        backButtonElement.Get());
}

void GameModeSelectScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = GameModeSelectScreen;
    registry.Add<GameModeSelectScreen, MenuScreen>(kTypeName)
        .Field("gameModeSelectPanel", &Self::gameModeSelectPanel)
        .Field("gameModeSelectPositions", &Self::gameModeSelectPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement);
}

} // namespace ScreenManagement
