#pragma once

#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioSource;
}

// Fades of a source's volume in game time, as routines the caller starts on one of its own
// behaviours. A fade started later on the same source ends this one.
struct AudioFader {
    // From 0, started, by 0.2 x frame time / fadeTime each frame up to maxVolume (so a fade to full
    // volume takes five times fadeTime); ends exactly at maxVolume.
    static engine::Routine FadeIn(engine::Ref<engine::AudioSource> audioSource, float fadeTime, float maxVolume);
    // Down to 0 over fadeTime, then stopped and set back to the volume it began with.
    static engine::Routine FadeOut(engine::Ref<engine::AudioSource> audioSource, float fadeTime);
};
