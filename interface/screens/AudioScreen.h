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

// Frames the music and effects switches and sliders of the sound settings.
class AudioScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "AudioScreen";

    engine::Ref<engine::RectTransform> audioPanel;
    engine::Vector2 audioPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;

    void Enter() override;
    void Exit() override;

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
