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

// The news panel: drops in over a dimmed home with its back button.
class GameUpdatesScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "GameUpdatesScreen";

    engine::Ref<engine::RectTransform> updatesPanel;
    engine::Vector2 updatesPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;

    void Enter() override;
    void Exit() override;
    void ClosePanel();

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
