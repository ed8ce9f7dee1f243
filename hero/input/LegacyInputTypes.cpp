/*
 * Turns a named engine axis into a yes/no button reading and registers the fields that configure
 * it.
 */
#include "hero/input/LegacyInputTypes.h"

#include "engine/input/Input.h"
#include "engine/reflection/TypeBuilder.h"

bool InputAxisState::Value() const {
    float value = engine::Input::GetAxis(axisName);
    // Both comparisons are strict: with offValue 0, an axis at exactly 0 reads false under either
    // condition.
    return condition == Condition::GreaterThan ? value > offValue : value < offValue;
}

void InputAxisState::Reflect(engine::TypeBuilder<InputAxisState>& builder) {
    builder.Field("axisName", &InputAxisState::axisName)
        .Field("offValue", &InputAxisState::offValue)
        .Field("button", &InputAxisState::button)
        .Field("condition", &InputAxisState::condition);
}
