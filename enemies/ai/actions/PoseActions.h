#pragma once

#include "enemies/ai/AIAbstractData.h"

namespace engine {
class TypeRegistry;
}

// The four actions that hold a pose: each tells the brain (which may pause) and sets the
// animation state, also when it is 0. Guard and idle also stop the enemy where it stands.
class PoseAction : public AIAction {
public:
    bool pauseBrain = false;
    int animationState = 0;

protected:
    void HoldStill();
};

class CrouchAction : public PoseAction {
public:
    void TakeAction() override;
    static void Reflect(engine::TypeRegistry& registry);
};

class StandAction : public PoseAction {
public:
    void TakeAction() override;
    static void Reflect(engine::TypeRegistry& registry);
};

class GuardAction : public PoseAction {
public:
    void TakeAction() override;
    static void Reflect(engine::TypeRegistry& registry);
};

class IdleAction : public PoseAction {
public:
    void TakeAction() override;
    static void Reflect(engine::TypeRegistry& registry);
};
