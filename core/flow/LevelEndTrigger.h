#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace engine {
class TypeRegistry;
}

// The level end: reached when the hero (an object tagged "Player") enters the trigger collider on
// this object, or after a set time of game time where a scene wants a timed end. The level-end
// steps are the responses bound in the scene.
class LevelEndTrigger : public engine::Behaviour {
public:
    float delay = 0.0f; // seconds of game time; 0 or less: only the hero's arrival ends the level
    engine::Event<> OnLevelEnd;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool fired() const { return _fired; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine FireAfterDelay();
    void Fire();
    bool _fired = false;
};
