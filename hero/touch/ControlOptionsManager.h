/*
 * Declares the panel component through which a control choice enters and is passed on. The two
 * selection methods are the entry points, and the shared variables hold the current choice. The
 * private record is only the copy from which Start restores that choice.
 */
#pragma once

#include "core/saves/ControlOptionsData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/platform/RuntimePlatform.h"

#include <optional>
#include <string>

class BoolVariable;
class ControlOptionsController;
class ControlsDataSO;
class GameEvent;
class MenuDataSO;
class MobileControlsDataSO;
class StringGameEvent;
class StringVariable;

namespace engine {
class Image;
class TypeRegistry;
} // namespace engine

// The control options panel: touch or keys and pads, and the touch steering (fixed or dynamic
// stick, or the direction pad). Each choice is shown by its status icon and saved at once.
class ControlOptionsManager : public engine::Behaviour {
public:
    ControlsDataSO* controlsData = nullptr;
    MobileControlsDataSO* mobileControlsData = nullptr;
    // Does the actual saving; when unset, nothing is saved.
    engine::Ref<ControlOptionsController> controlOptionsController;
    MenuDataSO* menuData = nullptr;
    // Both hold words from ControlTypes. An empty joystickType means no steering yet and becomes
    // the direction pad once touch is selected.
    StringVariable* controlsType = nullptr;
    StringVariable* joystickType = nullptr;
    engine::Ref<engine::GameObject> mobileEditButton;
    // Switched only while mobileControlsData asks for the keyboard controls to be displayed.
    engine::Ref<engine::GameObject> keyboardEditButton;
    engine::Ref<engine::GameObject> joystickOptionsPanel;
    engine::Ref<engine::GameObject> gamePadImage;
    engine::Ref<engine::GameObject> swapWeaponsButton;
    // The status images take their icons from menuData and keep their sprites when it is unset.
    engine::Ref<engine::Image> mobileStateStatus;
    engine::Ref<engine::Image> gamepadStateStatus;
    engine::Ref<engine::Image> fixedJoystickStateStatus;
    engine::Ref<engine::Image> dynamicJoystickStateStatus;
    engine::Ref<engine::Image> dPadStateStatus;
    BoolVariable* multipleWeaponsEquipped = nullptr;
    // Optional, and raised after the panel's own callbacks for the same choice.
    GameEvent* OnMobileControlSelectedEvent = nullptr;
    GameEvent* OnGamepadControlSelectedEvent = nullptr;
    StringGameEvent* OnJoystickTypeSelectedEvent = nullptr;
    engine::Event<> OnMobileControllerSelected;
    engine::Event<> OnGamepadControllerSelected;
    engine::Event<> OnFixedJoystickSelected;
    engine::Event<> OnDynamicJoystickSelected;
    engine::Event<> OnDpadSelected;
    // Matters only for the default type, so a different value must be set before Start.
    engine::RuntimePlatform platform = engine::CurrentPlatform();

    void ControllerSelection(const std::string& selection);
    void JoystickSelection(const std::string& selection);
    void LoadControlOptionsData();
    void UpdateSwapWeaponsButtonStatus(bool show);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Save();
    void SetStatus(engine::Image* image, bool on) const;
    std::string JoystickTypeNow() const;

    // Empty when no record was loaded, which Start treats as no choice made yet.
    std::optional<ControlOptionsData> _savedControlOptionsData;
    // True from the Add in Start to the Remove in OnDisable.
    bool _subscribed = false;
};
