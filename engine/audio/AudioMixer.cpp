/*
 * Builds a tree of volume groups from a JSON document and turns their decibel settings into linear
 * gains. Parse fills _groups and _parameters once, each group pointing up to its parent and each
 * parameter pointing at the group it controls. At run time SetFloat and ClearFloat write the
 * group's volume and call the changed listener, while EffectiveGain works out the product up the
 * parent chain on demand, so no cached gain can go stale.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioModule.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/JsonCheck.h"
#include "engine/reflection/LoadContext.h"
#include "engine/reflection/TypeBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const char* const kGroupKeys[] = {"name", "parent", "volume", "exposed"};

std::string ReadName(const nlohmann::json& value, LoadContext& context) {
    // The code after a Fail uses the value as if it were valid, here and throughout Parse, so Fail
    // must not return.
    if (!value.is_string() || value.get<std::string>().empty()) context.Fail("expected a non-empty string");
    return value.get<std::string>();
}

// True when `needle`'s names appear one after another among `path`'s names.
bool HoldsSegments(std::string_view path, std::string_view needle) {
    // Tries the needle only at the starts of names. In "Master/Music", "Music" fails at 0, matches
    // at 7 and ends at 12, the end of the path. "Mus" also matches at 7, but the next character is
    // 's' rather than '/' or the end, so it is refused.
    for (std::size_t at = 0; at <= path.size();) {
        bool startsSegment = at == 0 || path[at - 1] == '/';
        if (startsSegment && path.substr(at, needle.size()) == needle) {
            std::size_t end = at + needle.size();
            if (end == path.size() || path[end] == '/') return true;
        }
        std::size_t slash = path.find('/', at);
        if (slash == std::string_view::npos) break;
        at = slash + 1;
    }
    return false;
}
} // namespace

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // Gains multiply where decibels would add: a group at -20 dB under a parent at -20 dB gives
    // 0.1 * 0.1 = 0.01. One silent group makes the whole product 0.
    for (const AudioMixerGroup* group = this; group; group = group->_parent) {
        gain *= AudioMixer::DecibelsToGain(group->_volumeDb);
    }
    return gain;
}

float AudioMixer::DecibelsToGain(float db) {
    // -80 dB would still be a faint 1e-4; the switched-off setting must be true silence.
    if (db <= kSilentDb) return 0.0f;
    // Amplitude scale: 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1.
    return std::pow(10.0f, db / 20.0f);
}

AudioMixer* AudioMixer::Load(const std::string& name) {
    Runtime* runtime = Runtime::Current();
    AudioModule* audio = runtime ? runtime->GetModule<AudioModule>() : nullptr;
    // Without a current runtime or an audio module the result is null and nothing is logged.
    if (!audio) return nullptr;
    std::string error;
    AudioMixer* mixer = audio->LoadMixer(name, error);
    if (!mixer) Log::Error("Cannot load mixer '" + name + "': " + error);
    return mixer;
}

void AudioMixer::Parse(const nlohmann::json& document, LoadContext& context) {
    if (!document.is_object()) context.Fail("expected an object with \"groups\"");
    CheckKeys(document, {"groups"}, context);
    PathScope groupsScope(context, "groups");
    if (!document.contains("groups") || !document["groups"].is_array() || document["groups"].empty()) {
        context.Fail("expected a non-empty array of groups");
    }
    const auto& groups = document["groups"];
    for (std::size_t i = 0; i < groups.size(); ++i) {
        PathScope item(context, i);
        const auto& entry = groups[i];
        if (!entry.is_object()) context.Fail("expected an object");
        CheckKeys(entry, kGroupKeys, context);
        auto group = std::make_unique<AudioMixerGroup>();
        group->_mixer = this;
        {
            PathScope scope(context, "name");
            if (!entry.contains("name")) context.Fail("a group needs a name");
            std::string name = ReadName(entry["name"], context);
            if (name.find('/') != std::string::npos) context.Fail("a group name cannot hold '/'");
            // Names are unique in the whole file, not just under one parent, because "parent"
            // refers to a group by its bare name.
            if (FindByName(name)) context.Fail("group '" + name + "' named twice");
            group->SetName(name);
        }
        group->_path = group->name();
        if (entry.contains("parent")) {
            PathScope scope(context, "parent");
            std::string parentName = ReadName(entry["parent"], context);
            // Searches only the groups already added, and this one is added at the end of the
            // loop. A group therefore cannot be its own ancestor, which is what lets the walk in
            // EffectiveGain end.
            group->_parent = FindByName(parentName);
            if (!group->_parent) context.Fail("no earlier group '" + parentName + "'");
            group->_path = group->_parent->_path + "/" + group->name();
        }
        if (entry.contains("volume")) {
            PathScope scope(context, "volume");
            FieldCodec<float>::Load(group->_volumeDb, entry["volume"], context);
            if (group->_volumeDb < kSilentDb || group->_volumeDb > kLoudestDb) {
                context.Fail("volume must lie within -80 and 20 dB");
            }
        }
        if (entry.contains("exposed")) {
            PathScope scope(context, "exposed");
            std::string parameter = ReadName(entry["exposed"], context);
            if (FindParameter(parameter)) context.Fail("parameter '" + parameter + "' exposed twice");
            // Must come after "volume" is read, since the level stored here is what ClearFloat
            // goes back to. The raw pointer stays valid when the unique_ptr moves into _groups,
            // because the group itself does not move.
            _parameters.push_back({parameter, group.get(), group->_volumeDb});
        }
        _groups.push_back(std::move(group));
    }
}

AudioMixerGroup* AudioMixer::FindByName(std::string_view name) const {
    for (const auto& group : _groups) {
        if (group->name() == name) return group.get();
    }
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& parameter : _parameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : _groups) {
        // Parents stand before their children in _groups, so for "Music" the group "Master/Music"
        // comes ahead of "Master/Music/Combat".
        if (subPath.empty() || HoldsSegments(group->path(), subPath)) found.push_back(group.get());
    }
    return found;
}

bool AudioMixer::SetFloat(std::string_view name, float valueDb) {
    const Parameter* parameter = FindParameter(name);
    // NaN is turned away here because clamp would let it through. Numbers out of range are
    // accepted and clamped: 30 is stored as 20.
    if (!parameter || std::isnan(valueDb)) return false;
    parameter->group->_volumeDb = std::clamp(valueDb, kSilentDb, kLoudestDb);
    if (_changed) _changed();
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& valueDb) const {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) return false;
    valueDb = parameter->group->_volumeDb;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const Parameter* parameter = FindParameter(name);
    // Goes through SetFloat so that the listener hears of the reset too.
    return parameter && SetFloat(name, parameter->fileDb);
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    for (const auto& parameter : _parameters) names.push_back(parameter.name);
    return names;
}

void AudioMixer::Reflect(TypeRegistry& registry) { registry.Add<AudioMixer, Asset>("AudioMixer"); }

} // namespace engine
