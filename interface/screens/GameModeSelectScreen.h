#pragma once

#include "interface/screens/MenuScreen.h"

namespace ScreenManagement {

// Story or challenge mode; its two buttons launch the act and the challenge level screens.
class GameModeSelectScreen : public MenuScreen {
public:
    static constexpr const char* kTypeName = "GameModeSelectScreen";

    engine::Ref<engine::RectTransform> gameModeSelectPanel;
    engine::Vector2 gameModeSelectPositions{420.0f, 0.0f};
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions{260.0f, 150.0f};
    engine::Ref<engine::Button> backButtonElement;

    void Enter() override;
    void Exit() override;

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
