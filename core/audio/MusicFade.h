#pragma once

#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioSource;
}

// The volume fade the music players share: steps of `speed` every 0.1 s of real time toward
// `target` while `keepFading` holds, so that a newer fade (which clears the flag) stops this one.
// At the end `lowAudio` tells whether it faded down. The flags belong to the behaviour running the
// routine, which ends with it.
engine::Routine FadeVolume(engine::Ref<engine::AudioSource> source, float speed, float target, bool up,
                           const bool& keepFading, bool& lowAudio);
