#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "world/groups/FiringOrder.h"

#include <vector>

namespace engine {
class TypeRegistry;
}
class CollapsibleObject;
class GameManagerDataSO;

// Drops a group of collapsing blocks in its order: at once when started, then every firingRate
// seconds; a sequential group pulls back the block before the current one once it has landed.
class CollapsibleObjectController : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr;
    bool playOnStart = false;
    FiringPattern firingPattern = FiringPattern::Sequential;
    float firingRate = 1.0f;
    std::vector<engine::Ref<CollapsibleObject>> collapsibleObjects;

    // Refused during a game sequence or while already running.
    void StartCollapse();
    void StopCollapse();
    bool collapsing() const { return _canCollapse; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Fire();

    bool _canCollapse = false;
    FiringClock _clock;
    FiringOrder _order;
    int _prevCollapsibleObjectIndex = 0;
    int _sequentialIteration = 0;
    bool _hasStartedCollapsing = false;
};
