#pragma once

#include "engine/object/Object.h"

#include <string>

namespace engine {

class AudioMixer;

// One bus of a mixer. A source routed to it is heard at its own volume times the gain of this
// group and of every group above it.
class AudioMixerGroup final : public Object {
public:
    AudioMixer& audioMixer() const { return *_mixer; }
    AudioMixerGroup* parent() const { return _parent; }
    // Names from the top group down, "Master/Music".
    const std::string& path() const { return _path; }

    float volumeDb() const { return _volumeDb; }
    // Linear gain of this group and its parents; exactly 0 when any of them is at the silent level.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixer* _mixer = nullptr;
    AudioMixerGroup* _parent = nullptr;
    std::string _path;
    float _volumeDb = 0.0f;
};

} // namespace engine
