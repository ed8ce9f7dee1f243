#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace engine {
class TypeRegistry;
}

// Reaches the level end after a set time of game time, for levels that have no finish line the
// hero can run into yet. The level-end steps are the responses bound in the scene.
class LevelEndTrigger : public engine::Behaviour {
public:
    float delay = 5.0f; // seconds of game time; 0 or less never fires
    engine::Event<> OnLevelEnd;

    void Start() override;
    bool fired() const { return _fired; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine FireAfterDelay();
    bool _fired = false;
};
