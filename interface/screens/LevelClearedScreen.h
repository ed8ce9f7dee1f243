#pragma once

#include "engine/math/Vector2.h"
#include "interface/screens/LevelExitScreen.h"

#include <string>

namespace engine {
class Sprite;
class Text;
} // namespace engine
class GameEvent;
class GameManagerDataSO;
class UIManagerDataSO;

namespace ScreenManagement {

// The end of a story level: its title, the chests opened against the level's total, the score and
// the children rescued in the run; exit, retry or go on to the next level.
class LevelClearedScreen : public LevelExitScreen {
public:
    static constexpr const char* kTypeName = "LevelClearedScreen";

    GameManagerDataSO* gameData = nullptr;
    UIManagerDataSO* uiManagerData = nullptr;
    engine::Ref<engine::RectTransform> levelClearedPanel;
    engine::Vector2 levelClearedPanelPositions{-400.0f, 0.0f};
    engine::Ref<engine::Text> levelClearedCounterText;
    engine::Ref<engine::Text> chestCounterText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Image> windowChildIcon1;
    engine::Ref<engine::Image> windowChildIcon2;
    engine::Ref<engine::Image> windowChildIcon3;
    engine::Ref<engine::Image> windowChildOrb1;
    engine::Ref<engine::Image> windowChildOrb2;
    engine::Ref<engine::Image> windowChildOrb3;
    // The icon a rescue shows when it arrives as a slot number only (the HUD's child channel).
    engine::Sprite* rescuedChildIcon = nullptr;
    GameEvent* ExitGameEvent = nullptr;
    GameEvent* ResetLevelEvent = nullptr;
    GameEvent* NextLevelUIEvent = nullptr;
    float exitFadeSpeed = 1.21f;

    void Start() override;
    void Enter() override;
    void Exit() override;

    void PopulateLevelClearedMenuData();
    void UpdateLevelClearedChildIcons(const std::string& name, int index, engine::Sprite* icon);
    void UpdateLevelClearedChildIcon(int index) { UpdateLevelClearedChildIcons("", index, rescuedChildIcon); }

    void ExitGame();
    void ResetLevel();
    void NextLevel();
    void CallExitGameEvent();
    void CallResetLevelEvent();
    void CallNextLevelEvent();

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
