/*
 * Decides where the hero starts a level and records the checkpoints reached. On start, saved game
 * data comes first and the in-memory level data is used if there is no save. SaveSpawnPoint writes
 * a newly reached flag to the level data and to the shared variables, then asks the game manager
 * to update the save. The fireball object is moved along with each point, so that it stays a fixed
 * distance below it.
 */
#include "world/checkpoints/SpawnPointController.h"

#include "core/data/GameManagerDataSO.h"
#include "core/flow/GameManager.h"
#include "core/values/FloatVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"
#include "world/checkpoints/CheckpointCollision.h"

#include <cmath>

void SpawnPointController::Awake() {
    // Assigned references win; the searches fill in just what was left empty. They may find
    // nothing, which is why each later use checks for null.
    if (!player) {
        engine::GameObject* found = runtime().FindWithTag("Player_Agent");
        if (!found) {
            // The hero's root carries it; its body is the object tagged "Player".
            if (const Agent* agent = runtime().FindObjectOfType<Agent>()) found = &agent->RootObject();
        }
        player.Reset(found);
    }
    if (!heavenFireballController) heavenFireballController.Reset(runtime().FindWithTag("Heaven_Fireball"));
}

// An assigned manager takes precedence over the global instance. The result can be null.
GameManager* SpawnPointController::Manager() const { return gameManager ? gameManager.Get() : GameManager::instance(); }

void SpawnPointController::Start() {
    GameManager* manager = Manager();
    if (manager && manager->SavedGameData()) {
        _savedGameData = manager->SavedGameData();
        // The variables take the saved values before the point is checked, so they hold them even
        // if ProcessSpawnPoint then refuses the point.
        SetSpawnPointData();
        ProcessSpawnPoint();
        // Returns even when the saved point was refused; the hero then stays where the level put
        // them, and the in-memory point is not tried.
        return;
    }
    // An empty list means no checkpoint has been reached, so SpawnPoint holds nothing worth using.
    if (gameData && !gameData->SpawnPointObjectsActive.empty()) Place(gameData->SpawnPoint);
}

void SpawnPointController::SetSpawnPointData() {
    const GameData& saved = *_savedGameData;
    if (spawnPointFlagName) spawnPointFlagName->SetValue(saved.spawnPointFlagName.value_or(""));
    if (spawnPointLevel) spawnPointLevel->SetValue(saved.spawnPointLevel);
    if (spawnPointX) spawnPointX->SetValue(saved.spawnPointX);
    if (spawnPointY) spawnPointY->SetValue(saved.spawnPointY);
}

void SpawnPointController::ProcessSpawnPoint() {
    const GameData& saved = *_savedGameData;
    float x = saved.spawnPointX;
    float y = saved.spawnPointY;
    // A point at exactly 0 on either axis means "none saved".
    if (x == 0.0f || y == 0.0f || !gameData || saved.spawnPointLevel != gameData->CurrentLevel) return;
    // The file is outside input: a point that is not a number, or a flag this level does not
    // have, starts the hero at the level's own start rather than somewhere unreachable.
    const std::string name = saved.spawnPointFlagName.value_or("");
    // An empty name skips the search and counts as a missing flag.
    engine::GameObject* flag = name.empty() ? nullptr : runtime().Find(name);
    // The finite test is needed besides the zero test above, because a NaN compares unequal to 0
    // and would pass it.
    if (!std::isfinite(x) || !std::isfinite(y) || !flag) {
        engine::Log::Warning("SpawnPointController: saved checkpoint '" + name +
                             "' is not in this level; starting at the level start");
        return;
    }
    // Raises the flag without its events, so restoring a checkpoint does not save it again.
    if (auto* checkpoint = flag->GetComponent<CheckpointCollision>()) checkpoint->ActivateCheckpointOnLoad();
    Place({x, y, 0.0f});
}

void SpawnPointController::Place(engine::Vector3 at) {
    _heavenFireballPosition = {at.x, at.y - kFireballDrop, at.z};
    if (heavenFireballController) heavenFireballController->transform().SetPosition(_heavenFireballPosition);
    if (player) player->transform().SetPosition(at);
}

// Records the flag's own position, not the hero's, and leaves the hero where they are.
void SpawnPointController::SaveSpawnPoint(engine::GameObject* flag) {
    if (!flag) return;
    engine::Vector3 at = flag->transform().position();
    _spawnPointPosition = {at.x, at.y, 0.0f};
    if (gameData) {
        gameData->SpawnPoint = _spawnPointPosition;
        // The list is not checked for duplicates here. CheckpointCollision announces a flag just
        // while it is inactive, which keeps repeated touches from adding its name again.
        gameData->SpawnPointObjectsActive.push_back(flag->name());
    }
    _heavenFireballPosition = {at.x, at.y - kFireballDrop, 0.0f};
    if (heavenFireballController) heavenFireballController->transform().SetPosition(_heavenFireballPosition);
    if (spawnPointFlagName) spawnPointFlagName->SetValue(flag->name());
    // The level is stored because ProcessSpawnPoint accepts a point just for the level it was
    // saved in: one saved in level 3 is ignored in level 4.
    if (spawnPointLevel) spawnPointLevel->SetValue(gameData ? gameData->CurrentLevel : 0);
    if (spawnPointX) spawnPointX->SetValue(at.x);
    if (spawnPointY) spawnPointY->SetValue(at.y);
    // Comes last, so the manager is called when all the variables already hold the new point.
    if (GameManager* manager = Manager()) manager->UpdateSavedGameData();
}

// Zero coordinates are what ProcessSpawnPoint reads as no saved point. This resets the shared
// variables alone: the level data keeps its point and its list, and the save is not updated.
void SpawnPointController::ClearSavedSpawnPoint() {
    if (spawnPointFlagName) spawnPointFlagName->SetValue("");
    if (spawnPointLevel) spawnPointLevel->SetValue(0);
    if (spawnPointX) spawnPointX->SetValue(0.0f);
    if (spawnPointY) spawnPointY->SetValue(0.0f);
}

void SpawnPointController::ClearSpawnPointOnLevelEnd() {
    // Clearing must come before the update, or the manager would be called while the old point was
    // still in the variables.
    ClearSavedSpawnPoint();
    if (GameManager* manager = Manager()) manager->UpdateSavedGameData();
}

void SpawnPointController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<SpawnPointController, engine::Behaviour>("SpawnPointController")
        .Field("gameData", &SpawnPointController::gameData)
        .Field("gameManager", &SpawnPointController::gameManager)
        .Field("player", &SpawnPointController::player)
        .Field("heavenFireballController", &SpawnPointController::heavenFireballController)
        .Field("spawnPointFlagName", &SpawnPointController::spawnPointFlagName)
        .Field("spawnPointLevel", &SpawnPointController::spawnPointLevel)
        .Field("spawnPointX", &SpawnPointController::spawnPointX)
        .Field("spawnPointY", &SpawnPointController::spawnPointY)
        .Method("SaveSpawnPoint", &SpawnPointController::SaveSpawnPoint)
        .Method("ClearSpawnPointOnLevelEnd", &SpawnPointController::ClearSpawnPointOnLevelEnd)
        .Method("ClearSavedSpawnPoint", &SpawnPointController::ClearSavedSpawnPoint);
}
