#pragma once

#include "interface/screens/MenuScreen.h"

class GameManagerDataSO;

namespace ScreenManagement {

// The three acts. Act 2 opens after six cleared levels and act 3 after twelve; the demo edition
// keeps both closed. Nothing closes an act again during the scene.
class GameWorldSelectScreen : public MenuScreen {
public:
    static constexpr const char* kTypeName = "GameWorldSelectScreen";

    GameManagerDataSO* gameManagerData = nullptr;
    engine::Ref<engine::RectTransform> gameWorldSelectPanel;
    engine::Vector2 gameWorldSelectPanelPositions{420.0f, 0.0f};
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions{260.0f, 150.0f};
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::Image> Act2Window;
    engine::Ref<engine::Image> Act3Window;
    engine::Ref<engine::Button> Act2Button;
    engine::Ref<engine::Button> Act3Button;

    void Enter() override;
    void Exit() override;
    void ActivateAct(int val);

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
