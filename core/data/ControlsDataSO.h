#pragma once

#include "engine/asset/Asset.h"

namespace engine {
class TypeRegistry;
}

enum class DefaultControlType { mobile = 0, gamepad = 1 };

// The member name of the control type, as the controls record keeps it ("mobile", "gamepad").
const char* ToString(DefaultControlType type);

// The control type used while the controls record holds none; set from the platform at start.
class ControlsDataSO : public engine::DataAsset {
public:
    DefaultControlType DefaultControlsType = DefaultControlType::mobile;

    static void Reflect(engine::TypeRegistry& registry);
};
