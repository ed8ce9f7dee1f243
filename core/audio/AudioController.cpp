/*
 * Loads the saved sound options once and turns them into decibel levels for the mixer. Start fills
 * the optional record, the two Apply methods read it, and both send their levels through
 * SetVolume, which checks them. Start has to run first: until then the Apply methods see no record
 * and use the default levels.
 */
#include "core/audio/AudioController.h"

#include "core/saves/SaveSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

void AudioController::Start() { _savedSoundOptionsData = SaveSystem::LoadSoundOptionsData(); }

// Without a record the music gets maxAudioVolume, -20 dB unless the scene changes it. With one,
// disabled music gets kOffDb, -80 dB, whatever level was saved.
void AudioController::ApplyAudioSettings() {
    if (!_savedSoundOptionsData) {
        SetVolume("musicVolume", static_cast<float>(maxAudioVolume));
        return;
    }
    const SoundOptionsData& options = *_savedSoundOptionsData;
    SetVolume("musicVolume", options.musicEnabled ? options.audioVolumeLevel : kOffDb);
}

// One level serves the player, enemy and effects parameters: -15 dB by default when there is no
// record.
void AudioController::ApplySoundEffectsSettings() {
    float db = static_cast<float>(maxEffectsVolume);
    if (_savedSoundOptionsData) {
        const SoundOptionsData& options = *_savedSoundOptionsData;
        db = options.soundEffectsEnabled ? options.sfxVolumeLevel : kOffDb;
    }
    SetVolume("playerSoundsVolume", db);
    SetVolume("enemySoundsVolume", db);
    SetVolume("effectsVolume", db);
}

// The sound file is player data: a level outside the mixer's range, or not a number at all, must
// not reach the mixer as it stands.
void AudioController::SetVolume(std::string_view parameter, float db) {
    if (!audioMixer) return;
    // Must come before the clamp: comparisons with NaN are false, so std::clamp would hand it back
    // unchanged.
    if (std::isnan(db)) {
        engine::Log::Warning("Sound options: " + std::string(parameter) + " is not a number; sound off");
        db = kOffDb;
    }
    float clamped = std::clamp(db, engine::AudioMixer::kSilentDb, engine::AudioMixer::kLoudestDb);
    if (clamped != db) {
        engine::Log::Warning("Sound options: " + std::string(parameter) + " " + std::to_string(db) +
                             " dB is outside the mixer's range; using " + std::to_string(clamped));
    }
    audioMixer->SetFloat(parameter, clamped);
}

void AudioController::Reflect(engine::TypeRegistry& registry) {
    using Self = AudioController;
    registry.Add<AudioController, engine::Behaviour>("AudioController")
        .Field("audioMixer", &Self::audioMixer)
        .Field("maxAudioVolume", &Self::maxAudioVolume)
        .Field("maxEffectsVolume", &Self::maxEffectsVolume)
        .Method("ApplyAudioSettings", &Self::ApplyAudioSettings)
        .Method("ApplySoundEffectsSettings", &Self::ApplySoundEffectsSettings)
        .ExecutionOrder(-210);
}
