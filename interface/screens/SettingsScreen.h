#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

namespace engine {
class Button;
class RectTransform;
class TypeRegistry;
} // namespace engine

namespace ScreenManagement {

// The settings hub. A boss fight locks its camera button and a challenge level its difficulty
// button; the buttons launch the other settings screens through the controller.
class SettingsScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "SettingsScreen";

    engine::Ref<engine::RectTransform> settingsPanel;
    engine::Vector2 settingsPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::GameObject> difficultyButton;
    engine::Ref<engine::GameObject> cameraButton;
    bool isBossFight = false;
    bool isChallengeMode = false;

    void Start() override;
    void Enter() override;
    void Exit() override;

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
