/*
 * Resolves a JSON string into a mixer group: the part before the first '#' is loaded as a mixer
 * asset, and the part after it is looked up among that mixer's groups. Null or an empty string
 * means no group.
 */
#include "engine/audio/AudioMixerGroupField.h"

#include "engine/audio/AudioMixer.h"
#include "engine/reflection/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace engine {

AudioMixerGroup* ReadMixerGroup(const nlohmann::json& value, LoadContext& context) {
    if (value.is_null() || (value.is_string() && value.get<std::string>().empty())) return nullptr;
    if (!value.is_string()) context.Fail("expected a mixer group, \"<mixer file>#<group>\"");
    std::string text = value.get<std::string>();
    auto hash = text.find('#');
    // An empty group name is refused here, because FindMatchingGroups would take it to mean every
    // group.
    if (hash == std::string::npos || hash + 1 == text.size()) {
        context.Fail("expected a mixer group, \"<mixer file>#<group>\", not '" + text + "'");
    }
    Object* asset = detail::ReadAsset(text.substr(0, hash), detail::FindType(context, typeid(AudioMixer)), context);
    auto* mixer = dynamic_cast<AudioMixer*>(asset);
    if (!mixer) context.Fail("'" + text.substr(0, hash) + "' is not a mixer");
    auto groups = mixer->FindMatchingGroups(text.substr(hash + 1));
    if (groups.empty()) context.Fail("mixer '" + mixer->name() + "' has no group '" + text.substr(hash + 1) + "'");
    return groups.front();
}

} // namespace engine
