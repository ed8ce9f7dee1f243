#pragma once

#include "core/interfaces/IGuardable.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// Marks an object as guarding: the hero's weapons read the flag and bounce off.
class GuardBehavior : public engine::Behaviour, public IGuardable {
public:
    bool guardActive = false;

    bool GuardActive() const override { return guardActive; }
    void SetGuardActive(bool value) override { guardActive = value; }
    void ActivateGuard() override {}
    void DeactivateGuard() override {}
    void RegisterGuardHit() override {}

    static void Reflect(engine::TypeRegistry& registry);
};
