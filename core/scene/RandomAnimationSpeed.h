#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Animator;
class TypeRegistry;
} // namespace engine

// Gives animators a random speed at start, so that a row of torches or plants does not move in step.
class RandomAnimationSpeed : public engine::Behaviour {
public:
    float _minSpeed = 0;
    float _maxSpeed = 1;
    std::vector<engine::Ref<engine::Animator>> animators; // empty: its own animator

    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Animator> _animator;
};
