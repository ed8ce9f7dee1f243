#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// An after-image trail: drops a pooled copy at the object's place at a fixed interval, while it
// drives itself or while a dash or a lunge steps it.
class TrailEffect : public engine::Behaviour {
public:
    float startTimeBetweenSpawns = 0.05f;
    engine::Ref<engine::GameObject> trailObject; // not used
    std::string trailObjectPrefabName;           // pool tag of a copy; empty: no copies

    // One step: a copy when the countdown has run out (the first call places one at once).
    void StateUpdate();
    void EnableTrail(bool val) { _enableTrail = val; }

    bool trailEnabled() const { return _enableTrail; }
    engine::GameObject* lastCopy() const { return _trailEffect.Get(); }

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    float _timeBetweenSpawns = 0.0f;
    engine::Ref<engine::GameObject> _trailEffect;
    engine::Ref<engine::Transform> _transform;
    bool _enableTrail = false;
};
