/*
 * Declares the challenge result screen, with one event for each way out of the level and two
 * methods that lead to each event.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "interface/screens/LevelExitScreen.h"

class ChallengeModeUIController;
class GameEvent;

namespace ScreenManagement {

// The result of a challenge run; the challenge HUD fills the panel as it arrives.
class ChallengeModeLevelClearedScreen : public LevelExitScreen {
public:
    static constexpr const char* kTypeName = "ChallengeModeLevelClearedScreen";

    engine::Ref<ChallengeModeUIController> challengeModeUIController;
    engine::Ref<engine::RectTransform> challengeModeLevelClearedPanel;
    // The same pair goes to SlideIn, SlideOut and LeaveLevel, so a change affects arrival and
    // departure alike.
    engine::Vector2 challengeModeLevelClearedPanelPositions{-400.0f, 0.0f};
    GameEvent* ExitGameEvent = nullptr;
    GameEvent* ResetLevelEvent = nullptr;
    GameEvent* NextLevelUIEvent = nullptr;
    // Used by the three LeaveLevel calls only; the fade on arrival takes
    // backgroundOverlayFadeSpeed.
    float exitFadeSpeed = 1.21f;

    void Enter() override;
    void Exit() override;

    void ExitGame();
    void ResetLevel();
    void NextLevel();
    void CallExitGameEvent();
    void CallResetLevelEvent();
    void CallNextLevelEvent();

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
