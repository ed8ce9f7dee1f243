/*
 * Turns the sound controller's references into plain values when a record is constructed, and
 * lists those members by name. A later change to a reference does not reach a record already
 * built.
 */
#include "core/saves/SoundOptionsData.h"

#include "core/saves/SoundOptionsController.h"

SoundOptionsData::SoundOptionsData(const SoundOptionsController& data)
    : musicEnabled(data.musicEnabledRef), soundEffectsEnabled(data.soundEffectsEnabledRef),
      audioVolumeLevel(data.audioVolumeLevelRef), sfxVolumeLevel(data.sfxVolumeLevelRef) {}

const std::vector<SaveField<SoundOptionsData>>& SoundOptionsData::Fields() {
    // One table serves all records, since it holds member pointers and not values.
    static const std::vector<SaveField<SoundOptionsData>> fields = {
        {"musicEnabled", &SoundOptionsData::musicEnabled},
        {"soundEffectsEnabled", &SoundOptionsData::soundEffectsEnabled},
        {"audioVolumeLevel", &SoundOptionsData::audioVolumeLevel},
        {"sfxVolumeLevel", &SoundOptionsData::sfxVolumeLevel},
    };
    return fields;
}
