/*
 * Keeps the actions of one map and passes enabling and disabling on to them. The map stores no
 * enabled flag of its own, so its state is read back from the actions and an empty map counts as
 * disabled.
 */
#include "engine/input/InputActionMap.h"

namespace engine {

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    // Must come before the move, which leaves `action` null.
    action->SetActionMap(this);
    _actions.push_back(std::move(action));
    return *_actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view actionName) const {
    for (const auto& action : _actions) {
        if (action->name() == actionName || action->id == actionName) return action.get();
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& action : _actions) action->Enable();
}

void InputActionMap::Disable() {
    for (auto& action : _actions) action->Disable();
}

bool InputActionMap::enabled() const {
    for (const auto& action : _actions) {
        if (action->enabled()) return true;
    }
    return false;
}

} // namespace engine
