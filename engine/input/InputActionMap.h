#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionAsset;

// A named group of actions enabled and disabled together, with the bindings in stored order.
class InputActionMap {
public:
    std::string name;
    std::string id;

    InputAction& AddAction(std::unique_ptr<InputAction> action);
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return _actions; }
    std::vector<InputBinding>& bindings() { return _bindings; }
    const std::vector<InputBinding>& bindings() const { return _bindings; }

    InputAction* FindAction(std::string_view actionName) const;
    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool enabled() const;

    InputActionAsset* asset() const { return _asset; }
    void SetAsset(InputActionAsset* asset) { _asset = asset; }

private:
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
    InputActionAsset* _asset = nullptr;
};

} // namespace engine
