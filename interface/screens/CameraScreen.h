/*
 * Declares the zoom screen's state: the shared variables it writes, the icons it marks and the
 * events it raises on a change. The data, variable and event pointers start null and are tested
 * before use.
 */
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
class TypeRegistry;
} // namespace engine
class GameEvent;
class GameManagerDataSO;
class IntVariable;
class StringVariable;

namespace ScreenManagement {

// The camera zoom: three named levels, each an orthographic size of the game data.
class CameraScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "CameraScreen";
    // Must be a name SetCameraButtonStates knows, or a player without a saved zoom would see no
    // icon marked.
    static constexpr const char* kDefaultZoom = "level_2";

    GameManagerDataSO* gameData = nullptr;
    IntVariable* cameraSize = nullptr;
    StringVariable* cameraSizeValue = nullptr;
    engine::Ref<engine::RectTransform> cameraPanel;
    engine::Vector2 cameraPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::Image> levelOneStateStatus;
    engine::Ref<engine::Image> levelTwoStateStatus;
    engine::Ref<engine::Image> levelThreeStateStatus;
    GameEvent* OnCameraSizeChangedEvent = nullptr;
    GameEvent* SaveGameOptionsEvent = nullptr;

    void Start() override;
    void Enter() override;
    void Exit() override;
    void OnApplicationQuit() override;

    // Applies a zoom without raising any event, which is why Start can use it; ToggleCameraSize
    // adds the save and change events.
    void SetCameraButtonStates(const std::string& size);
    void ToggleCameraSize(const std::string& size);

    static void Reflect(engine::TypeRegistry& registry);

private:
    // Read once in Start and not updated by ToggleCameraSize, so it can differ from the zoom in
    // use.
    std::optional<GameOptionsData> _savedGameOptions;
};

} // namespace ScreenManagement
