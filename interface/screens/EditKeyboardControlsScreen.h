#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

namespace engine {
class Button;
class RectTransform;
class TypeRegistry;
} // namespace engine

namespace ScreenManagement {

// Shows the keyboard and gamepad layout; its panel is hidden once it has slid out.
class EditKeyboardControlsScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "EditKeyboardControlsScreen";

    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::RectTransform> editTitleField;
    engine::Vector2 editTitleFieldPositions;
    engine::Ref<engine::RectTransform> keyboardPanelTransform;
    engine::Vector2 keyboardPanelPositions;
    engine::Ref<engine::GameObject> keyboardPanel;
    engine::Ref<engine::Button> backButtonElement;
    engine::Event<> OnScreenEnterEvent;
    engine::Event<> OnScreenExitEvent;

    void Enter() override;
    void Exit() override;
    void HideKeyboardPanel();

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
