#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

// Lights two rows of ground flames pair by pair; a call while they run is ignored.
class GroundFireController : public engine::Behaviour {
public:
    float spawnTime = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> leftFireObjects;
    std::vector<engine::Ref<engine::GameObject>> rightFireObjects; // as many as on the left

    void PlayGroundFire();
    bool isPlaying() const { return _fireIsPlaying; }

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine Fire();

    float _fireWaitTime = 0.0f;
    int _fireIndex = 0;
    bool _fireIsPlaying = false;
};
