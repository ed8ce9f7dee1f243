#pragma once

#include "core/saves/GameOptionsData.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class TypeRegistry;
} // namespace engine
class GameEvent;
class IntVariable;

namespace ScreenManagement {

// The target frame rate: 60, 90 or 120, with a note shown while it is above 60.
class FPSSettingScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "FPSSettingScreen";
    static constexpr int kDefaultRate = 60;
    static constexpr float kMessageFade = 0.5f;

    int fpsSetting = 0;
    IntVariable* fpsSettingOption = nullptr;
    engine::Ref<engine::RectTransform> fpsSelectPanel;
    engine::Vector2 fpsSelectPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::Text> messageField;
    std::string message;
    engine::Ref<engine::Image> fpsSixtyStateIcon;
    engine::Ref<engine::Image> fpsNinetyStateIcon;
    engine::Ref<engine::Image> fpsOneTwentyStateIcon;
    GameEvent* SaveGameOptionsEvent = nullptr;

    void Start() override;
    void Enter() override;
    void Exit() override;
    void OnApplicationQuit() override;

    void SetFPSButtonStates(int value);
    void ToggleFramesPerSecond(int value);
    void ToggleBackButton(bool interactable);

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetOption(int value);
    void ApplyRate();
    void FadeMessage(float alpha);

    std::optional<GameOptionsData> _savedGameOptions;
};

} // namespace ScreenManagement
