/*
 * Pairs each music member with an effects counterpart: switch, level, slider, icon and apply step.
 * Settings shared with other components are reached through plain pointers that may be null, while
 * the last loaded save is held by value.
 */
#pragma once

#include "core/saves/SoundOptionsData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <optional>

namespace engine {
class AudioMixer;
class Image;
class Slider;
class TypeRegistry;
} // namespace engine
class BoolVariable;
class FloatVariable;
class GameBoolEvent;
class MenuDataSO;
class SoundOptionsController;

// The music and effects settings: an on/off switch and a volume in decibels each, applied to the
// mixer's exposed parameters and kept in the sound save.
class SoundOptionsManager : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SoundOptionsManager";
    // Stands for "off" in the mixer only; it is not written to the volume variables.
    static constexpr float kSwitchedOffDb = -80.0f;
    static constexpr const char* kMusicVolume = "musicVolume";
    // All three receive the same level, and each name has to match a parameter of the mixer.
    static constexpr const char* kEffectsParameters[] = {"effectsVolume", "enemySoundsVolume", "playerSoundsVolume"};

    engine::Ref<SoundOptionsController> soundOptionsController;
    engine::AudioMixer* audioMixer = nullptr;
    MenuDataSO* menuData = nullptr;
    BoolVariable* musicEnabled = nullptr;
    BoolVariable* soundEffectsEnabled = nullptr;
    FloatVariable* audioVolumeLevel = nullptr;
    FloatVariable* effectsVolumeLevel = nullptr;
    engine::Ref<engine::Image> audioStateStatus;
    engine::Ref<engine::Image> effectsStateStatus;
    GameBoolEvent* audioStateEvent = nullptr;
    GameBoolEvent* effectsStateEvent = nullptr;
    // Decibel levels used when no record is loaded; the level setters do not clamp to them.
    int maxAudioVolume = 0;
    int maxEffectsVolume = 5;
    engine::Ref<engine::Slider> audioVolumeSlider;
    engine::Ref<engine::Slider> effectsVolumeSlider;
    // A loaded record overwrites both toggles in Start; without one they keep the value set here
    // or through reflection.
    bool audioToggleStatus = true;
    bool effectsToggleStatus = true;

    void Start() override;

    void ToggleAudioOption();
    void ToggleEffectsOption();
    void SetAudioLevel(float soundLevel);
    void SetEffectsLevel(float soundLevel);
    void ApplyAudioSettings();
    void ApplyEffectsSettings();
    void LoadSoundOptionsData();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Save();
    void SetEffectsParameters(float db);
    void SetMixer(const char* parameter, float db);
    void ShowIcon(engine::Image* icon, bool on) const;
    static void ShowSlider(engine::Slider* slider, float level, bool on);

    // Empty when no save could be loaded, in which case the Apply methods use the default levels.
    std::optional<SoundOptionsData> _savedSoundOptionsData;
};
