/*
 * Runs the rescue of one child and restores it when the level loads. RescueNPC handles the live
 * rescue: it sets the flag, then updates the icon, the level record and the rescued list before it
 * asks for a save. Start covers a child rescued earlier, taking the flag from the saved progress
 * through SetGameData or from npcData itself, and replays the visible results without dropping
 * items. Both paths share the Rescued flag in npcData and report through RaiseRescued.
 */
#include "world/goals/NonPlayerCharacter.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/events/GameEvent.h"
#include "core/events/GameIntegerEvent.h"
#include "core/events/NPCGameEvent.h"
#include "core/flow/GameManager.h"
#include "core/saves/SavedLevelLists.h"
#include "core/values/ListVariable.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "world/collectibles/AgentSpawnItems.h"

#include <algorithm>

void NonPlayerCharacter::Awake() {
    _animator.Reset(GetComponent<engine::Animator>());
    _spawnItems.Reset(GetComponent<AgentSpawnItems>());
}

void NonPlayerCharacter::Start() {
    GameManager* manager = GameManager::instance();
    if (manager && manager->SavedGameData()) {
        // Kept as a copy, which SetGameData searches for this child's name.
        _savedGameData = manager->SavedGameData();
        SetGameData();
    }
    // Tested after SetGameData, because that call may just have set the flag from the saved
    // progress.
    if (npcData && npcData->Rescued) {
        if (_animator) _animator->SetInteger("AnimState", 1);
        if (updateChildIconEvent) updateChildIconEvent->RaiseIntegerEvent(index);
        kidRescued.Invoke();
        // The name may already be in the list from earlier in the run, so it is looked up first to
        // avoid a second entry.
        if (kidsRescuedData && !kidsRescuedData->GetValue(npcData->NPCName))
            kidsRescuedData->SetValue(npcData->NPCName);
        RaiseRescued();
    }
}

void NonPlayerCharacter::SetGameData() {
    if (!_savedGameData || !gameManagerData || !npcData) return;
    // The result is null when the current level has no list of rescued children; the child then
    // keeps the flag it had.
    const SaveList* saved = SavedKidsList(*_savedGameData, gameManagerData->CurrentLevel);
    if (!saved || std::find(saved->begin(), saved->end(), npcData->NPCName) == saved->end()) return;
    npcData->Rescued = true;
    kidRescued.Invoke();
    RaiseRescued();
}

void NonPlayerCharacter::RaiseRescued() {
    if (kidRescuedEvent && npcData) kidRescuedEvent->RaiseNPC(npcData->NPCName, index, npcData->NPCIcon);
}

void NonPlayerCharacter::RescueNPC() {
    // The flag is the guard against a second rescue, so it is set before items drop or events go
    // out; a repeated call ends here.
    if (!npcData || npcData->Rescued) return;
    npcData->Rescued = true;
    if (_animator) _animator->SetInteger("AnimState", 1);
    SpawnItems();
    if (updateChildIconEvent) updateChildIconEvent->RaiseIntegerEvent(index);
    if (levelData) levelData->ChildrenRescued.push_back(npcData->NPCName);
    RaiseRescued();
    if (kidsRescuedData) kidsRescuedData->SetValue(npcData->NPCName);
    // Raised after the level record and the rescued list hold the name, so a listener that reads
    // them finds this child.
    if (saveGameDataEvent) saveGameDataEvent->Raise();
    if (processKidsAchievement) processKidsAchievement->Raise();
}

void NonPlayerCharacter::SpawnItems() {
    if (!_spawnItems) return;
    _spawnItems->SpawnSingleCollectible();
    _spawnItems->SpawnMultipleCollectibles();
}

void NonPlayerCharacter::DisplayText(bool val) {
    // Showing needs a banner, but hiding goes through without one so that a text on screen can
    // still be taken away.
    if (val && !bannerData) return;
    OnTipEvent.Invoke(val, bannerData);
}

void NonPlayerCharacter::ResetNPC() {
    if (npcData) npcData->Rescued = false;
    // Empties the whole list, so the names of other children go as well as this one's.
    if (kidsRescuedData) kidsRescuedData->ClearValues();
}

void NonPlayerCharacter::Reflect(engine::TypeRegistry& registry) {
    registry.Add<NonPlayerCharacter, engine::Behaviour>("NonPlayerCharacter")
        .Field("gameManagerData", &NonPlayerCharacter::gameManagerData)
        .Field("npcData", &NonPlayerCharacter::npcData)
        .Field("levelData", &NonPlayerCharacter::levelData)
        .Field("bannerData", &NonPlayerCharacter::bannerData)
        .Field("kidsRescuedData", &NonPlayerCharacter::kidsRescuedData)
        .Field("index", &NonPlayerCharacter::index)
        .Field("processKidsAchievement", &NonPlayerCharacter::processKidsAchievement)
        .Field("saveGameDataEvent", &NonPlayerCharacter::saveGameDataEvent)
        .Field("kidRescuedEvent", &NonPlayerCharacter::kidRescuedEvent)
        .Field("updateChildIconEvent", &NonPlayerCharacter::updateChildIconEvent)
        .Field("OnTipEvent", &NonPlayerCharacter::OnTipEvent)
        .Field("kidRescued", &NonPlayerCharacter::kidRescued)
        .Method("RescueNPC", &NonPlayerCharacter::RescueNPC)
        .Method("DisplayText", &NonPlayerCharacter::DisplayText)
        .Method("ResetNPC", &NonPlayerCharacter::ResetNPC);
}
