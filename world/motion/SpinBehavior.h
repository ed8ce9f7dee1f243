#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Turns its object about its own z axis without end.
class SpinBehavior : public engine::Behaviour {
public:
    float speed = 1.0f;

    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);
};
