#pragma once

#include "core/framework/GameLogicSingletonComponent.h"
#include "engine/object/Ref.h"

class IUpdateable;

// A component's place in the update registry. The registry it joined is kept, so leaving it (on
// disable or destroy, also while its scene is torn down) searches nothing; once the registry is
// gone there is nothing to leave.
class UpdateRegistration {
public:
    // Joins `registry`; false when there is none.
    bool Join(GameLogicSingletonComponent* registry, IUpdateable& updateable);
    void Leave(IUpdateable& updateable);
    bool joined() const { return static_cast<bool>(_registry); }

private:
    engine::Ref<GameLogicSingletonComponent> _registry;
};
