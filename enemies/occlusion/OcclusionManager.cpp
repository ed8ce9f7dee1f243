#include "enemies/occlusion/OcclusionManager.h"

#include "core/data/GameManagerDataSO.h"
#include "core/values/BoolVariable.h"
#include "enemies/ai/EnemyAIBrain.h"
#include "enemies/body/Enemy.h"
#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

void OcclusionManager::Awake() {
    _transform = &transform();
    if (!gameData || !gameData->OccludeEnemies) return;
    for (EnemyAIBrain* brain : runtime().FindObjectsOfType<EnemyAIBrain>()) {
        // One entry per object: its first brain.
        if (brain->gameObject().GetComponent<EnemyAIBrain>() == brain) enemies.emplace_back(brain);
    }
}

void OcclusionManager::Update() {
    if (!gameData || (gamePausedFlag && gamePausedFlag->Value)) return;
    if (gameData->OccludeEnemies) {
        int limit = gameData->EnemyOcclusionDistance * gameData->EnemyOcclusionDistance;
        SwitchEnemies(static_cast<float>(limit));
    }
}

void OcclusionManager::SwitchEnemies(float limitSquared) {
    engine::Vector3 here = transform().position();
    std::erase_if(enemies, [](const engine::Ref<EnemyAIBrain>& brain) {
        return !brain || brain->gameObject().destructionRequested() || (brain->Enemy && brain->Enemy->Dead());
    });
    for (const auto& brain : enemies) {
        engine::GameObject& object = brain->gameObject();
        bool far = (object.transform().position() - here).sqrMagnitude() > limitSquared;
        if (far && object.activeSelf())
            object.SetActive(false);
        else if (!far && !object.activeSelf())
            object.SetActive(true);
    }
}

void OcclusionManager::Reflect(engine::TypeRegistry& registry) {
    registry.Add<OcclusionManager, engine::Behaviour>("OcclusionManager")
        .Field("gameData", &OcclusionManager::gameData)
        .Field("gamePausedFlag", &OcclusionManager::gamePausedFlag)
        .Field("enemies", &OcclusionManager::enemies);
}
