#include "core/flow/FrameRateCounter.h"

#include "core/data/GameManagerDataSO.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <string>

namespace {
// Frame times summed in floats fall a hair short of the half second; that hair is not worth a frame.
constexpr float kSlack = 1e-4f;
} // namespace

void FrameRateCounter::Update() {
    bool enabled = gameManagerDataSO && gameManagerDataSO->EnableFPSCounter;
    Show(enabled);
    if (!enabled) {
        _frames = 0;
        _elapsed = 0.0f;
        return;
    }
    // Real time, so that the display goes on while the game is paused.
    ++_frames;
    _elapsed += engine::Time::unscaledDeltaTime();
    if (_elapsed + kSlack < kRefreshSeconds) return;
    if (fpsText) fpsText->SetText(std::to_string(_frames * 2));
    _frames = 0;
    _elapsed = 0.0f;
}

void FrameRateCounter::Show(bool shown) {
    if (fpsText && fpsText->enabled() != shown) fpsText->SetEnabled(shown);
}

void FrameRateCounter::Reflect(engine::TypeRegistry& registry) {
    registry.Add<FrameRateCounter, engine::Behaviour>("FrameRateCounter")
        .Field("gameManagerDataSO", &FrameRateCounter::gameManagerDataSO)
        .Field("fpsText", &FrameRateCounter::fpsText);
}
