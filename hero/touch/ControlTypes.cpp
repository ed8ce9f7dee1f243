/*
 * Settles the control type by taking the first source that gives a known word: the live choice,
 * the record, then the default. The functions keep no state.
 */
#include "hero/touch/ControlTypes.h"

#include "core/data/ControlsDataSO.h"
#include "core/saves/ControlOptionsData.h"

namespace ControlTypes {

std::string TextOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// The match is exact and case-sensitive; an empty word fails it.
bool IsControlsType(const std::string& word) { return word == kMobile || word == kGamepad; }

bool IsDesktop(engine::RuntimePlatform platform) {
    // WebGL counts as desktop, so a browser build defaults to gamepad on any device.
    return platform == engine::RuntimePlatform::LinuxPlayer || platform == engine::RuntimePlatform::WindowsPlayer ||
           platform == engine::RuntimePlatform::OSXPlayer || platform == engine::RuntimePlatform::WebGLPlayer;
}

std::string DefaultControlsType(const ControlsDataSO* data, engine::RuntimePlatform platform) {
    if (IsDesktop(platform)) return kGamepad;
    return data ? ToString(data->DefaultControlsType) : kMobile;
}

std::string Resolve(const std::string& chosen, const std::optional<ControlOptionsData>& record,
                    const ControlsDataSO* data, engine::RuntimePlatform platform) {
    if (IsControlsType(chosen)) return chosen;
    // Dereferencing is valid here: a missing text becomes empty, which is no known word.
    if (record && IsControlsType(TextOf(record->controlsType))) return *record->controlsType;
    return DefaultControlsType(data, platform);
}

} // namespace ControlTypes
