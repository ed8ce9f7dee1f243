#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

class BoolVariable;
class EnemyAIBrain;
class GameManagerDataSO;
class ObjectOcclusion;

namespace engine {
class TypeRegistry;
}

// Keeps a level light: each frame it switches off the level objects (those carrying an
// ObjectOcclusion) and the enemies farther from its own position than the game's limits, and back
// on when they return.
// Entries are checked handles: an object destroyed later is dropped, never followed, and an
// enemy whose body is dead is dropped instead of being woken every frame.
class OcclusionManager : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr;
    BoolVariable* gamePausedFlag = nullptr;
    std::vector<engine::Ref<ObjectOcclusion>> objectOcclusions;
    std::vector<engine::Ref<EnemyAIBrain>> enemies;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SwitchObjects(float limitSquared);
    void SwitchEnemies(float limitSquared);

    engine::Ref<engine::Transform> _transform;
};
