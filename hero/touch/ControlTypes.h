#pragma once

#include "engine/platform/RuntimePlatform.h"

#include <optional>
#include <string>

class ControlOptionsData;
class ControlsDataSO;

// The words the controls record and the control options keep.
namespace ControlTypes {
inline constexpr const char* kMobile = "mobile";
inline constexpr const char* kGamepad = "gamepad";
inline constexpr const char* kFixed = "fixed";
inline constexpr const char* kDynamic = "dynamic";
inline constexpr const char* kDpad = "dpad";

// A record's text, the empty string when it holds none.
std::string TextOf(const std::optional<std::string>& text);
bool IsControlsType(const std::string& word);
bool IsDesktop(engine::RuntimePlatform platform);

// The control type used while none is chosen: keys and pads on a desktop, whatever the platform
// data says, so that a desktop never starts with the touch controls; elsewhere the data's default.
std::string DefaultControlsType(const ControlsDataSO* data, engine::RuntimePlatform platform);

// The type in force: `chosen` when it is a known word, else the record's, else the default.
std::string Resolve(const std::string& chosen, const std::optional<ControlOptionsData>& record,
                    const ControlsDataSO* data, engine::RuntimePlatform platform);
} // namespace ControlTypes
