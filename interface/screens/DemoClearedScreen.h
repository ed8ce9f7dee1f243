#pragma once

#include "engine/math/Vector2.h"
#include "interface/screens/LevelExitScreen.h"

class GameEvent;

namespace ScreenManagement {

// The end of the demo edition: the screen goes black behind its panel, and the one way on is home.
class DemoClearedScreen : public LevelExitScreen {
public:
    static constexpr const char* kTypeName = "DemoClearedScreen";

    engine::Ref<engine::RectTransform> demoClearedPanel;
    engine::Vector2 demoClearedPanelPositions{-400.0f, 0.0f};
    GameEvent* ExitGameEvent = nullptr;
    float exitFadeSpeed = 1.21f;

    void Enter() override;
    void Exit() override;
    void ExitGame();
    void CallExitGameEvent();

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
