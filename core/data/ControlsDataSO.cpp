/*
 * Registers the default control type and turns its enum value into text.
 */
#include "core/data/ControlsDataSO.h"

#include "engine/reflection/TypeBuilder.h"

// A value other than gamepad yields "mobile", so a new enumerator needs its own case.
const char* ToString(DefaultControlType type) { return type == DefaultControlType::gamepad ? "gamepad" : "mobile"; }

void ControlsDataSO::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ControlsDataSO, engine::DataAsset>("ControlsDataSO")
        .Field("DefaultControlsType", &ControlsDataSO::DefaultControlsType);
}
