#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class TypeRegistry;
}
class RotatingObject;

// Every spinTime seconds turns one group forward and the other back, then the other way round.
class SpinningObjectController : public engine::Behaviour {
public:
    std::vector<engine::Ref<RotatingObject>> onObjects;
    std::vector<engine::Ref<RotatingObject>> offObjects;
    float spinTime = 0.0f;

    void StartSpinCycle() { _canSpin = true; }
    void StopSpinCycle() { _canSpin = false; }

    void Start() override { _canSpin = true; }
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _canSpin = false;
    int _spinDirection = 0;
    float _spinTimer = 0.0f;
};
