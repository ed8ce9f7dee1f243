#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroupField.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// The source's fields go through its setters, which keep the playing voices in step.
template <class V> auto Setter(void (AudioSource::*set)(V)) {
    return [set](AudioSource& source, const nlohmann::json& value, LoadContext& context) {
        V read{};
        FieldCodec<V>::Load(read, value, context);
        (source.*set)(read);
    };
}
} // namespace

AudioMixerGroup* ReadMixerGroup(const nlohmann::json& value, LoadContext& context) {
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return nullptr;
    if (!value.is_string()) context.Fail("expected a mixer group, \"<mixer file>#<group>\"");
    std::string text = value.get<std::string>();
    auto hash = text.find('#');
    if (hash == std::string::npos || hash + 1 == text.size()) {
        context.Fail("expected a mixer group, \"<mixer file>#<group>\", not '" + text + "'");
    }
    Asset* asset = detail::ReadAsset(text.substr(0, hash), detail::FindType(context, typeid(AudioMixer)), context);
    auto* mixer = dynamic_cast<AudioMixer*>(asset);
    if (!mixer) context.Fail("'" + text.substr(0, hash) + "' is not a mixer");
    auto groups = mixer->FindMatchingGroups(text.substr(hash + 1));
    if (groups.empty()) context.Fail("mixer '" + mixer->name() + "' has no group '" + text.substr(hash + 1) + "'");
    return groups.front();
}

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Add<AudioClip, Asset>("AudioClip");
    registry.Add<AudioMixer, Asset>("AudioMixer");
    registry.Add<AudioSource, Behaviour>("AudioSource")
        .CustomField("clip", Setter(&AudioSource::SetClip))
        .CustomField("outputAudioMixerGroup", Setter(&AudioSource::SetOutputAudioMixerGroup))
        .CustomField("mute", Setter(&AudioSource::SetMute))
        .CustomField("playOnAwake", Setter(&AudioSource::SetPlayOnAwake))
        .CustomField("loop", Setter(&AudioSource::SetLoop))
        .CustomField("volume", Setter(&AudioSource::SetVolume))
        .CustomField("pitch", Setter(&AudioSource::SetPitch))
        .CustomField("spatialBlend", Setter(&AudioSource::SetSpatialBlend))
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("SetClip", &AudioSource::SetClip)
        .Method("SetVolume", &AudioSource::SetVolume)
        .Method("SetPitch", &AudioSource::SetPitch)
        .Method("SetLoop", &AudioSource::SetLoop)
        .Method("SetMute", &AudioSource::SetMute);
}

} // namespace engine
