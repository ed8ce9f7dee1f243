#pragma once

#include "engine/asset/Asset.h"
#include "engine/audio/AudioMixerGroup.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class LoadContext;

// A mixer file (*.mixer.json): a tree of groups, some of whose volumes are exposed by name as
// parameters in decibels. Changing a parameter reaches every source of the group at once.
//   {"groups": [{"name": "Master"},
//               {"name": "Music", "parent": "Master", "volume": 0, "exposed": "musicVolume"}]}
class AudioMixer final : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    static constexpr float kSilentDb = -80.0f; // this level and below are silence
    static constexpr float kLoudestDb = 20.0f;
    static float DecibelsToGain(float db);

    // The current runtime's mixer of that name ("GameMixer"); logs why and gives null when it cannot load.
    static AudioMixer* Load(const std::string& name);

    // Reads the file's document; fails the load through `context` with the JSON path.
    void Parse(const nlohmann::json& document, LoadContext& context);

    // Groups whose path holds `subPath` as whole names ("Music" finds "Master/Music" and the groups
    // below it), in file order; every group for an empty sub-path.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return _groups; }

    // False for an unknown parameter or a value that is not a number; values are kept within
    // kSilentDb..kLoudestDb.
    bool SetFloat(std::string_view name, float valueDb);
    bool GetFloat(std::string_view name, float& valueDb) const;
    // Back to the value in the file.
    bool ClearFloat(std::string_view name);
    std::vector<std::string> ExposedParameters() const;

    // Told after every change of a group's volume (the audio module pushes the new gains).
    void SetChangedListener(std::function<void()> listener) { _changed = std::move(listener); }

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
        float fileDb;
    };
    const Parameter* FindParameter(std::string_view name) const;
    AudioMixerGroup* FindByName(std::string_view name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<Parameter> _parameters;
    std::function<void()> _changed;
};

} // namespace engine
