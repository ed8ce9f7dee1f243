/*
 * Fades a panel in and out with coroutines that advance once a frame on unscaled time. Both public
 * requests stop the routine held in _fade before starting their own, so two fades never write the
 * opacity in turn. The current opacity is kept in _opacity, which lets a new fade start from
 * wherever the last one was cut off.
 */
#include "core/saves/SaveSpinner.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace {
// Frame times summed in floats fall a hair short of a whole second; that hair is not worth a frame.
float Progress(float elapsed) {
    constexpr float kSlack = 1e-4f;
    // Returns exactly 1 at the end, which stops the fade loops and makes the last opacity exactly
    // full or zero: 0.99995 seconds counts as done, 0.5 gives 0.5.
    return elapsed >= SaveSpinner::kFadeSeconds - kSlack ? 1.0f : elapsed / SaveSpinner::kFadeSeconds;
}
} // namespace

void SaveSpinner::ActivateSaveSpinner() {
    StopRoutine(_fade);
    _fade = StartRoutine(Show(), "SaveSpinnerShow");
}

void SaveSpinner::HideSpinner() {
    StopRoutine(_fade);
    _fade = StartRoutine(Hide(), "SaveSpinnerHide");
}

engine::Routine SaveSpinner::Show() {
    const float start = _opacity;
    for (float elapsed = 0.0f; Progress(elapsed) < 1.0f;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
        // Covers only the remaining distance: from a start of 0.4, half way through gives 0.4 +
        // 0.6 * 0.5 = 0.7.
        SetOpacity(start + (1.0f - start) * Progress(elapsed));
    }
    // The fade-in completing is what hides it again.
    co_await engine::WaitForSecondsRealtime{spinTime};
    for (float elapsed = 0.0f; Progress(elapsed) < 1.0f;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
        SetOpacity(1.0f - Progress(elapsed));
    }
}

engine::Routine SaveSpinner::Hide() {
    co_await engine::WaitForSecondsRealtime{spinTime};
    const float start = _opacity;
    for (float elapsed = 0.0f; Progress(elapsed) < 1.0f;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
        SetOpacity(start * (1.0f - Progress(elapsed)));
    }
}

void SaveSpinner::SetOpacity(float opacity) {
    _opacity = opacity;
    // The opacity is recorded even with no panel set, so the fades run their course without one.
    if (engine::CanvasGroup* panel = saveSpinnerPanel.Get()) panel->SetAlpha(opacity);
}

void SaveSpinner::Reflect(engine::TypeRegistry& registry) {
    using Self = SaveSpinner;
    registry.Add<SaveSpinner, engine::Behaviour>("SaveSpinner")
        .Field("spinTime", &Self::spinTime)
        .Field("saveSpinnerPanel", &Self::saveSpinnerPanel)
        .Method("ActivateSaveSpinner", &Self::ActivateSaveSpinner)
        .Method("HideSpinner", &Self::HideSpinner);
}
