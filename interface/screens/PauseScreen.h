#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "interface/screens/LevelExitScreen.h"

namespace engine {
class Text;
}
class GameEvent;
class GameManagerDataSO;
class UIManagerDataSO;

namespace ScreenManagement {

// The pause panel: act and level title, restart and exit, and the skip-level buttons when the
// build shows them. The pause itself is the controller's pause event, answered in the scene.
class PauseScreen : public LevelExitScreen {
public:
    static constexpr const char* kTypeName = "PauseScreen";

    GameManagerDataSO* gameData = nullptr;
    UIManagerDataSO* uiManagerData = nullptr;
    engine::Ref<engine::Text> worldCounterText;
    engine::Ref<engine::GameObject> nextLevelButton;
    engine::Ref<engine::GameObject> previousLevelButton;
    engine::Ref<engine::RectTransform> pausePanel;
    engine::Vector2 pausePanelPositions{-400.0f, 0.0f};
    GameEvent* ExitGameEvent = nullptr;
    GameEvent* ResetLevelEvent = nullptr;
    float exitFadeSpeed = 0.9f;

    void Start() override;
    void Enter() override;
    void Exit() override;

    void ExitGame();
    void ResetLevel();
    void CallExitGameEvent();
    void CallResetLevelEvent();

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
