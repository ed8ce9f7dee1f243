#pragma once

#include "core/interfaces/IGuardable.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// The body of an enemy: for now its dead flag and its guard; health, hits and death come with the
// enemy data assets.
class Enemy : public engine::Behaviour, public IGuardable {
public:
    bool dead = false;
    bool guardActive = false;
    bool Dead() const { return dead; }

    bool GuardActive() const override { return guardActive; }
    void SetGuardActive(bool value) override { guardActive = value; }
    void ActivateGuard() override { guardActive = true; }
    void DeactivateGuard() override { guardActive = false; }
    void RegisterGuardHit() override {}

    static void Reflect(engine::TypeRegistry& registry);
};
