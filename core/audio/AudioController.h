#pragma once

#include "core/saves/SoundOptionsData.h"
#include "engine/object/Behaviour.h"

#include <optional>
#include <string_view>

namespace engine {
class AudioMixer;
class TypeRegistry;
} // namespace engine

// Puts the saved sound options on the mixer's four volume parameters when a level starts. It
// loads the sound record before the first frame, ahead of the game manager that applies it.
class AudioController : public engine::Behaviour {
public:
    static constexpr float kOffDb = -80.0f;

    engine::AudioMixer* audioMixer = nullptr;
    int maxAudioVolume = -20;
    int maxEffectsVolume = -15;

    void Start() override;
    void ApplyAudioSettings();
    void ApplySoundEffectsSettings();

    const std::optional<SoundOptionsData>& savedSoundOptionsData() const { return _savedSoundOptionsData; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SetVolume(std::string_view parameter, float db);

    std::optional<SoundOptionsData> _savedSoundOptionsData;
};
