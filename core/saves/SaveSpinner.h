#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class CanvasGroup;
class TypeRegistry;
} // namespace engine

// The small "saving" indicator, shown by responses bound to the save bridges' OnChanged. Its fades
// run in real time so they play while the game is paused.
class SaveSpinner : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 1.0f;

    float spinTime = 1.0f; // seconds the indicator stays fully shown
    // The indicator's elements, faded together through the group's opacity.
    engine::Ref<engine::CanvasGroup> saveSpinnerPanel;

    // Fades in over a second, then hides.
    void ActivateSaveSpinner();
    // After spinTime seconds, fades out over a second.
    void HideSpinner();

    float opacity() const { return _opacity; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    // One routine runs at a time, so a new request simply replaces the fade under way.
    engine::Routine Show();
    engine::Routine Hide();
    void SetOpacity(float opacity);

    float _opacity = 0.0f;
    engine::RoutineHandle _fade;
};
