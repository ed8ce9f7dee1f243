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
class GameEvent;

namespace ScreenManagement {

// The touch-control layout editor: hides the level's HUD and puts the touch controls in edit mode
// while it is open.
class EditMobileControlsScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "EditMobileControlsScreen";

    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::RectTransform> resetButtonPanel;
    engine::Vector2 resetButtonPanelPositions;
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::GameObject> gameHUD;
    GameEvent* MobileEditEnterEvent = nullptr;
    GameEvent* MobileEditExitEvent = nullptr;
    engine::Event<> OnScreenEnterEvent;
    engine::Event<> OnScreenExitEvent;

    void Enter() override;
    void Exit() override;

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
