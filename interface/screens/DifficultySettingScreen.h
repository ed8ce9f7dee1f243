#pragma once

#include "core/saves/GameOptionsData.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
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
class StringVariable;

namespace ScreenManagement {

// The difficulty choice. In the home scene a change is saved at once; in a level it also needs
// the apply button, which restarts the level on the new difficulty.
class DifficultySettingScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "DifficultySettingScreen";
    static constexpr float kMessageFade = 1.0f;

    StringVariable* difficultySettingOption = nullptr;
    bool isMainMenu = false;
    engine::Ref<engine::RectTransform> difficultySelectPanel;
    engine::Vector2 difficultySelectPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::GameObject> applyButton;
    engine::Ref<engine::Text> messageField;
    std::string hardMessage;
    std::string easyMessage;
    engine::Ref<engine::Image> hardButtonStateIcon;
    engine::Ref<engine::Image> easyButtonStateIcon;
    float exitFadeSpeed = 0.9f;
    GameEvent* ClearSpawnPointEvent = nullptr;
    GameEvent* ResetLevelEvent = nullptr;
    GameEvent* SaveGameOptionsEvent = nullptr;

    void Start() override;
    void Enter() override;
    void Exit() override;
    void OnApplicationQuit() override;

    void ToggleDifficultySetting(const std::string& setting);
    void SetDifficultyButtonStates(const std::string& setting);
    void ResetLevel();
    void ToggleBackButton(bool interactable);
    void ToggleApplyButton(bool show);

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetOption(const std::string& setting);

    std::optional<GameOptionsData> _savedGameOptions;
    std::string _currentDifficulty;
};

} // namespace ScreenManagement
