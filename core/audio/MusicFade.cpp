#include "core/audio/MusicFade.h"

#include "engine/audio/AudioSource.h"

namespace {
constexpr float kStepSeconds = 0.1f;
// Steps of 0.2 from 1 leave a rounding crumb above 0 after five steps; that counts as arrived.
constexpr float kArrived = 1e-5f;

bool Short(const engine::AudioSource& source, float target, bool up) {
    return up ? source.volume() < target - kArrived : source.volume() > target + kArrived;
}
} // namespace

engine::Routine FadeVolume(engine::Ref<engine::AudioSource> source, float speed, float target, bool up,
                           const bool& keepFading, bool& lowAudio) {
    float volume = source ? source->volume() : 0.0f;
    while (source && Short(*source, target, up) && keepFading) {
        volume += up ? speed : -speed;
        source->SetVolume(volume);
        co_await engine::WaitForSecondsRealtime{kStepSeconds};
    }
    lowAudio = !up;
}
