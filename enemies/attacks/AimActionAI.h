#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}

// Keeps a turret or an arm turned toward its target (the hero when none is set): its up side
// points at the target.
class AimActionAI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Target;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _desireDirection;
};
