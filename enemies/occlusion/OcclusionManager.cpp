/*
 * Turns distant objects and enemies off and near ones on again by distance from this object's
 * transform. Awake gathers the two lists, each only if its gameData setting is on, and Update
 * prunes and then walks them while the game is not paused. Nothing here adds entries after Awake,
 * so objects spawned later are not picked up by this code. Without gameData nothing is gathered or
 * switched.
 */
#include "enemies/occlusion/OcclusionManager.h"

#include "core/data/GameManagerDataSO.h"
#include "core/scene/SceneRelays.h"
#include "core/values/BoolVariable.h"
#include "enemies/ai/EnemyAIBrain.h"
#include "enemies/body/Enemy.h"
#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

void OcclusionManager::Awake() {
    _transform = &transform();
    if (!gameData) return;
    if (gameData->OccludeObjects) {
        for (ObjectOcclusion* occlusion : runtime().FindObjectsOfType<ObjectOcclusion>()) {
            // GetComponent returns one component per object, so an object carrying several
            // ObjectOcclusion components is listed once.
            if (occlusion->gameObject().GetComponent<ObjectOcclusion>() == occlusion)
                objectOcclusions.emplace_back(occlusion);
        }
    }
    if (!gameData->OccludeEnemies) return;
    for (EnemyAIBrain* brain : runtime().FindObjectsOfType<EnemyAIBrain>()) {
        // One entry per object: its first brain.
        if (brain->gameObject().GetComponent<EnemyAIBrain>() == brain) enemies.emplace_back(brain);
    }
}

void OcclusionManager::Update() {
    if (!gameData || (gamePausedFlag && gamePausedFlag->Value)) return;
    if (gameData->OccludeObjects) {
        // The limit is squared to match the squared distance in Switch: a setting of 30 becomes
        // 900.
        int limit = gameData->ObjectOcclusionDistance * gameData->ObjectOcclusionDistance;
        SwitchObjects(static_cast<float>(limit));
    }
    if (gameData->OccludeEnemies) {
        int limit = gameData->EnemyOcclusionDistance * gameData->EnemyOcclusionDistance;
        SwitchEnemies(static_cast<float>(limit));
    }
}

namespace {
// Only a crossing of the limit changes anything, so enable and disable reactions run once each.
void Switch(engine::GameObject& object, engine::Vector3 here, float limitSquared) {
    // The test is strict, so with a limit of 900 an offset of (18, 24, 0), squared 900, still
    // counts as near.
    bool far = (object.transform().position() - here).sqrMagnitude() > limitSquared;
    if (far && object.activeSelf())
        object.SetActive(false);
    else if (!far && !object.activeSelf())
        object.SetActive(true);
}
} // namespace

void OcclusionManager::SwitchObjects(float limitSquared) {
    // Pruning comes first so that the loop below follows live handles only.
    std::erase_if(objectOcclusions, [](const engine::Ref<ObjectOcclusion>& occlusion) {
        return !occlusion || occlusion->gameObject().destructionRequested();
    });
    for (const auto& occlusion : objectOcclusions)
        Switch(occlusion->gameObject(), transform().position(), limitSquared);
}

void OcclusionManager::SwitchEnemies(float limitSquared) {
    std::erase_if(enemies, [](const engine::Ref<EnemyAIBrain>& brain) {
        // A brain whose Enemy is unset skips the death test and stays listed.
        return !brain || brain->gameObject().destructionRequested() || (brain->Enemy && brain->Enemy->Dead());
    });
    for (const auto& brain : enemies) Switch(brain->gameObject(), transform().position(), limitSquared);
}

void OcclusionManager::Reflect(engine::TypeRegistry& registry) {
    registry.Add<OcclusionManager, engine::Behaviour>("OcclusionManager")
        .Field("gameData", &OcclusionManager::gameData)
        .Field("gamePausedFlag", &OcclusionManager::gamePausedFlag)
        .Field("objectOcclusions", &OcclusionManager::objectOcclusions)
        .Field("enemies", &OcclusionManager::enemies);
}
