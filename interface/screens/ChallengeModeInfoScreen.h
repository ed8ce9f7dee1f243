#pragma once

#include "engine/math/Vector2.h"
#include "interface/screens/LevelExitScreen.h"

class GameEvent;

namespace ScreenManagement {

// A challenge level's information panel. The game is paused while it is up and the dimmed
// overlay catches every touch, so the level behind cannot be played.
class ChallengeModeInfoScreen : public LevelExitScreen {
public:
    static constexpr const char* kTypeName = "ChallengeModeInfoScreen";

    engine::Ref<engine::RectTransform> challengeModeInfoPanel;
    engine::Vector2 challengeModeInfoPanelPositions{-400.0f, 0.0f};
    GameEvent* PauseGameEvent = nullptr;
    GameEvent* ResumeGameEvent = nullptr;

    void Enter() override;
    void Exit() override;

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
