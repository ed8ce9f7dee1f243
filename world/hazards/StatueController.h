#pragma once

#include "core/framework/IUpdateable.h"
#include "core/framework/UpdateRegistration.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}
class Statue;

// Makes its statue attack every intervalTime seconds while attacking.
class StatueController : public engine::Behaviour, public IUpdateable {
public:
    bool playOnStart = false;
    engine::Ref<Statue> statue;
    // In seconds; the timer must exceed this, not just reach it, before the next attack.
    float intervalTime = 1.0f;

    void StatueAttack(bool attack);
    bool attacking() const { return _statueAttack; }

    void OnUpdate(float deltaTime) override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    UpdateRegistration _registration; // the registry it joined: leaving it searches nothing
    bool _statueAttack = false;
    // Grows only while attacking, and goes back to zero after a timed attack or a stop.
    float _timer = 0.0f;
};
