#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/reflection/FieldCodec.h"

namespace engine {

// Reads "<mixer file>#<group>", e.g. "audio/GameMixer.mixer.json#Music"; the group is the first
// one matching the name, as FindMatchingGroups gives them.
AudioMixerGroup* ReadMixerGroup(const nlohmann::json& value, LoadContext& context);

template <> struct FieldCodec<AudioMixerGroup*> {
    static void Load(AudioMixerGroup*& out, const nlohmann::json& value, LoadContext& context) {
        out = ReadMixerGroup(value, context);
    }
};

} // namespace engine
