/*
 * Declares the plain-value form of the sound options, filled either with defaults or from a
 * controller.
 */
#pragma once

#include "core/saves/SaveField.h"

#include <vector>

class SoundOptionsController;

// The sound options record ("/sound.data"); volumes in decibels.
class SoundOptionsData {
public:
    // A default record has both switches off, but its volumes of 0 decibels mean unchanged level,
    // not silence.
    bool musicEnabled = false;
    bool soundEffectsEnabled = false;
    float audioVolumeLevel = 0.0f;
    float sfxVolumeLevel = 0.0f;

    SoundOptionsData() = default;
    explicit SoundOptionsData(const SoundOptionsController& data);

    static constexpr const char* kClassName = "SoundOptionsData";
    static const std::vector<SaveField<SoundOptionsData>>& Fields();
};
