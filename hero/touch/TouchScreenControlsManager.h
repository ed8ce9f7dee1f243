#pragma once

#include "core/saves/ControlOptionsData.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <optional>
#include <string>

class ControlOptionsController;
class GameBoolEvent;
class GameEvent;
class MobileControlsDataSO;

namespace engine {
class Image;
class RectTransform;
class Sprite;
class TypeRegistry;
} // namespace engine

// The touch layout: puts the saved (or default) place and size of every on-screen control on its
// edit copy (the layout editor) and its live copy (the level's HUD), runs the edit mode and resets
// the layout. Any control may be missing from a scene.
class TouchScreenControlsManager : public engine::Behaviour {
public:
    using Rect = engine::Ref<engine::RectTransform>;

    MobileControlsDataSO* mobileControlsData = nullptr;
    engine::Ref<ControlOptionsController> controlOptionsController;
    engine::Ref<engine::GameObject> directionalPadObject;
    engine::Ref<engine::GameObject> fixedJoystickObject;
    engine::Ref<engine::GameObject> actionButtonsObject;
    engine::Ref<engine::Image> resizeButtonImage;
    engine::Sprite* resizeBtnActiveSprite = nullptr;
    engine::Sprite* resizeBtnInactiveSprite = nullptr;
    Rect fixedJoystick, jumpButton, attackButton, dashButton, switchButton, swapWeaponButton, skipTextButton;
    Rect fixedJoystickLive, jumpButtonLive, attackButtonLive, dashButtonLive, switchButtonLive, swapWeaponButtonLive,
        skipTextButtonLive;
    Rect dPadLeftButton, dPadRightButton, dPadLeftButtonLive, dPadRightButtonLive;
    GameEvent* resetButtons = nullptr;
    GameBoolEvent* toggleResizeButtons = nullptr;

    void ResetControls();
    void SaveControlPositions();
    void ToggleEditMode(bool on);
    void ToggleJoystick(bool on);
    void ToggleButton(engine::RectTransform* button, bool on);
    void UpdateControlPositions();
    void ToggleResizeButtons();
    void HideResizeButtons();

    bool resizeButtonsShown() const { return _toggleResizeButtons; }

    void Start() override;
    void OnApplicationQuit() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Apply(const ControlOptionsData& record);
    void ToggleDynamicButton(engine::RectTransform* button, const std::string& key, bool on);

    std::optional<ControlOptionsData> _savedControlOptionsData;
    engine::Color _defaultJoystickColor;
    bool _toggleResizeButtons = false;
};
