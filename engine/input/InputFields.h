#pragma once

#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/reflection/FieldCodec.h"

namespace engine {

// An action set up on a component in the scene, with its own bindings.
template <> struct FieldCodec<InputAction> {
    static void Load(InputAction& out, const nlohmann::json& value, LoadContext& context) {
        ReadStandaloneAction(value, out, context);
    }
};

// A key by name ("space") or by scancode.
template <> struct FieldCodec<KeyCode> {
    static void Load(KeyCode& out, const nlohmann::json& value, LoadContext& context) {
        if (value.is_number_integer()) {
            out = static_cast<KeyCode>(value.get<int>());
            return;
        }
        if (!value.is_string()) context.Fail("expected a key name");
        out = KeyFromName(value.get<std::string>());
        if (out == KeyCode::None && !value.get<std::string>().empty()) {
            context.Fail("unknown key '" + value.get<std::string>() + "'");
        }
    }
};

} // namespace engine
