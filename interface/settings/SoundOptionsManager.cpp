/*
 * Keeps the shared variables, the saved record and the audio mixer in step for music and effects.
 * Start fills the variables from the record, or from defaults when there is none, and then applies
 * both groups. A later change goes to the variables first, then Save stores and reloads the
 * record, and the Apply methods take their levels from that record. The two groups follow parallel
 * paths, except that effects send one level to several mixer parameters.
 */
#include "interface/settings/SoundOptionsManager.h"

#include "core/audio/MusicPlayer.h"
#include "core/data/MenuDataSO.h"
#include "core/events/GameBoolEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/SoundOptionsController.h"
#include "core/values/BoolVariable.h"
#include "core/values/FloatVariable.h"
#include "engine/audio/AudioMixer.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

void SoundOptionsManager::Start() {
    // A mixer assigned beforehand is kept; the named one is loaded only when none is set.
    if (!audioMixer) audioMixer = engine::AudioMixer::Load(MusicPlayer::kMixerName);
    LoadSoundOptionsData();
    if (_savedSoundOptionsData) {
        audioToggleStatus = _savedSoundOptionsData->musicEnabled;
        effectsToggleStatus = _savedSoundOptionsData->soundEffectsEnabled;
        if (musicEnabled) musicEnabled->SetValue(audioToggleStatus);
        if (soundEffectsEnabled) soundEffectsEnabled->SetValue(effectsToggleStatus);
        if (audioVolumeLevel) audioVolumeLevel->Value = _savedSoundOptionsData->audioVolumeLevel;
        if (effectsVolumeLevel) effectsVolumeLevel->Value = _savedSoundOptionsData->sfxVolumeLevel;
    } else {
        // With no record the variables get "on" and the two default levels, 0 and 5 dB unless the
        // fields were changed, and Save then tries to turn them into a record.
        if (musicEnabled) musicEnabled->SetValue(true);
        if (soundEffectsEnabled) soundEffectsEnabled->SetValue(true);
        if (audioVolumeLevel) audioVolumeLevel->Value = static_cast<float>(maxAudioVolume);
        if (effectsVolumeLevel) effectsVolumeLevel->Value = static_cast<float>(maxEffectsVolume);
        Save();
    }
    // Both calls come last because they read the toggles and the record settled above.
    ApplyEffectsSettings();
    ApplyAudioSettings();
}

void SoundOptionsManager::LoadSoundOptionsData() { _savedSoundOptionsData = SaveSystem::LoadSoundOptionsData(); }

void SoundOptionsManager::Save() {
    if (soundOptionsController) soundOptionsController->SaveData();
    // Reading the record back lets the Apply methods work from what was stored, not from the
    // values loaded at Start.
    LoadSoundOptionsData();
}

void SoundOptionsManager::SetMixer(const char* parameter, float db) {
    if (audioMixer) audioMixer->SetFloat(parameter, db);
}

void SoundOptionsManager::SetEffectsParameters(float db) {
    for (const char* parameter : kEffectsParameters) SetMixer(parameter, db);
}

void SoundOptionsManager::ShowIcon(engine::Image* icon, bool on) const {
    if (!icon || !menuData) return;
    // The cast gives null when the chosen icon is not a Sprite, and that null is passed on to
    // SetSprite.
    icon->SetSprite(dynamic_cast<engine::Sprite*>(on ? menuData->AudioStateOnIcon : menuData->AudioStateOffIcon));
}

void SoundOptionsManager::ShowSlider(engine::Slider* slider, float level, bool on) {
    if (!slider) return;
    // Showing the level is not a change of it: nothing is saved.
    slider->SetValueWithoutNotify(level);
    // A switched-off slider still shows its kept level but cannot be moved.
    slider->SetEnabled(on);
    slider->SetInteractable(on);
}

void SoundOptionsManager::ApplyAudioSettings() {
    // The level comes from the record and not from audioVolumeLevel, so a new value counts here
    // only after Save has reloaded it.
    const float level =
        _savedSoundOptionsData ? _savedSoundOptionsData->audioVolumeLevel : static_cast<float>(maxAudioVolume);
    ShowSlider(audioVolumeSlider.Get(), level, audioToggleStatus);
    ShowIcon(audioStateStatus.Get(), audioToggleStatus);
    if (audioToggleStatus) {
        if (audioVolumeLevel) audioVolumeLevel->Value = level;
        SetMixer(kMusicVolume, level);
    } else {
        // Off changes only the mixer, so the level survives: with -12 in the record, the slider
        // shows -12 while the mixer gets -80, and switching on sends -12 to the mixer again.
        SetMixer(kMusicVolume, kSwitchedOffDb);
    }
}

void SoundOptionsManager::ApplyEffectsSettings() {
    const float level =
        _savedSoundOptionsData ? _savedSoundOptionsData->sfxVolumeLevel : static_cast<float>(maxEffectsVolume);
    ShowSlider(effectsVolumeSlider.Get(), level, effectsToggleStatus);
    ShowIcon(effectsStateStatus.Get(), effectsToggleStatus);
    // The same rule as for music, but for three parameters: with 5 in the record, each gets 5 when
    // on and -80 when off.
    if (effectsToggleStatus) {
        if (effectsVolumeLevel) effectsVolumeLevel->Value = level;
        SetEffectsParameters(level);
    } else {
        SetEffectsParameters(kSwitchedOffDb);
    }
}

void SoundOptionsManager::ToggleAudioOption() {
    // The order matters: the flag is flipped and published before Save, and the Apply call follows
    // because it reads the record that Save reloads.
    audioToggleStatus = !audioToggleStatus;
    if (musicEnabled) musicEnabled->SetValue(audioToggleStatus);
    Save();
    ApplyAudioSettings();
}

void SoundOptionsManager::ToggleEffectsOption() {
    effectsToggleStatus = !effectsToggleStatus;
    if (soundEffectsEnabled) soundEffectsEnabled->SetValue(effectsToggleStatus);
    Save();
    ApplyEffectsSettings();
}

// Expects music to be on: the level goes to the mixer with no look at audioToggleStatus, and
// ShowSlider locks the slider while the switch is off.
void SoundOptionsManager::SetAudioLevel(float soundLevel) {
    SetMixer(kMusicVolume, soundLevel);
    if (audioVolumeLevel) audioVolumeLevel->Value = soundLevel;
    // No Apply call is needed, as the mixer and the variable already hold the level. Every call
    // saves, so a run of small changes means as many saves.
    Save();
}

void SoundOptionsManager::SetEffectsLevel(float soundLevel) {
    SetEffectsParameters(soundLevel);
    if (effectsVolumeLevel) effectsVolumeLevel->Value = soundLevel;
    Save();
}

void SoundOptionsManager::Reflect(engine::TypeRegistry& registry) {
    using Self = SoundOptionsManager;
    registry.Add<SoundOptionsManager, engine::Behaviour>(kTypeName)
        .Field("soundOptionsController", &Self::soundOptionsController)
        .Field("audioMixer", &Self::audioMixer)
        .Field("menuData", &Self::menuData)
        .Field("musicEnabled", &Self::musicEnabled)
        .Field("soundEffectsEnabled", &Self::soundEffectsEnabled)
        .Field("audioVolumeLevel", &Self::audioVolumeLevel)
        .Field("effectsVolumeLevel", &Self::effectsVolumeLevel)
        .Field("audioStateStatus", &Self::audioStateStatus)
        .Field("effectsStateStatus", &Self::effectsStateStatus)
        .Field("audioStateEvent", &Self::audioStateEvent)
        .Field("effectsStateEvent", &Self::effectsStateEvent)
        .Field("maxAudioVolume", &Self::maxAudioVolume)
        .Field("maxEffectsVolume", &Self::maxEffectsVolume)
        .Field("audioVolumeSlider", &Self::audioVolumeSlider)
        .Field("effectsVolumeSlider", &Self::effectsVolumeSlider)
        .Field("audioToggleStatus", &Self::audioToggleStatus)
        .Field("effectsToggleStatus", &Self::effectsToggleStatus)
        .Method("ToggleAudioOption", &Self::ToggleAudioOption)
        .Method("ToggleEffectsOption", &Self::ToggleEffectsOption)
        .Method("SetAudioLevel", &Self::SetAudioLevel)
        .Method("SetEffectsLevel", &Self::SetEffectsLevel)
        .Method("ApplyAudioSettings", &Self::ApplyAudioSettings)
        .Method("ApplyEffectsSettings", &Self::ApplyEffectsSettings)
        .Method("LoadSoundOptionsData", &Self::LoadSoundOptionsData);
}
