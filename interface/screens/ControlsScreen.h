#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

namespace engine {
class Button;
class RectTransform;
class TypeRegistry;
} // namespace engine

namespace ScreenManagement {

// Frames the control type and joystick choice of the control options.
class ControlsScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "ControlsScreen";

    engine::Ref<engine::RectTransform> controlsPanel;
    engine::Vector2 controlsPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;

    void Enter() override;
    void Exit() override;

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
