#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// A pad that launches whatever body lands on it straight up.
class JumpPad : public engine::Behaviour {
public:
    float _jumpForce = 2.0f;

    void Start() override { _jumpVector = {0.0f, _jumpForce}; }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector2 _jumpVector;
};
