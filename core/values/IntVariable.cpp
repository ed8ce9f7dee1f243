/*
 * Changes a shared integer and then tells its listeners, who receive no argument and read Value
 * themselves. Both SetValue and ApplyChange store first and notify last, and they notify even when
 * the number stays the same. Sums go through one saturating helper, while a plain set keeps the
 * number as given.
 */
#include "core/values/IntVariable.h"

#include "engine/reflection/TypeBuilder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
// Counters read from a save may already stand at the limit: they stop there rather than wrap.
int SaturatingSum(int value, int amount) {
    // Widening before the addition keeps it from overflowing: 2147483647 + 1 gives 2147483648 here
    // and is then clamped back to 2147483647.
    const std::int64_t sum = std::int64_t{value} + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

void IntVariable::SetValue(int value) {
    Value = value;
    ValueSetEvent.Invoke();
}

void IntVariable::SetValue(IntVariable* value) {
    // A null source leaves Value as it was, yet the listeners are still called.
    if (value) Value = value->Value;
    ValueSetEvent.Invoke();
}

void IntVariable::ApplyChange(int amount) {
    Value = SaturatingSum(Value, amount);
    ValueChangedEvent.Invoke();
}

void IntVariable::ApplyChange(IntVariable* amount) {
    if (amount) Value = SaturatingSum(Value, amount->Value);
    ValueChangedEvent.Invoke();
}

void IntVariable::Reflect(engine::TypeRegistry& registry) {
    // The casts each pick one overload, since the bare method name would be ambiguous.
    registry.Add<IntVariable, engine::DataAsset>("IntVariable")
        .Field("DeveloperDescription", &IntVariable::DeveloperDescription)
        .Field("Value", &IntVariable::Value)
        .Method("SetValue", static_cast<void (IntVariable::*)(int)>(&IntVariable::SetValue))
        .Method("SetValue", static_cast<void (IntVariable::*)(IntVariable*)>(&IntVariable::SetValue))
        .Method("ApplyChange", static_cast<void (IntVariable::*)(int)>(&IntVariable::ApplyChange))
        .Method("ApplyChange", static_cast<void (IntVariable::*)(IntVariable*)>(&IntVariable::ApplyChange));
}
