#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine

// With hints switched on, each hint object has one chance in two to be shown for the level.
class HintsController : public engine::Behaviour {
public:
    BoolReference hiddenAreaHints;
    std::vector<engine::Ref<engine::GameObject>> hints;
    std::vector<engine::Ref<engine::GameObject>> activeHints;

    void Start() override;
    // True hides the chosen hints, false shows them again.
    void ShowHints(bool val);

    static void Reflect(engine::TypeRegistry& registry);
};
