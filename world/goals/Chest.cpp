/*
 * Runs a chest that opens for a key of its colour and remembers that it was opened. Start settles
 * the look and finds out whether the chest is open already, from chestData or from the saved list;
 * EnterChest spends a key or shows a tip, and ExitChest takes the tip away. _opened belongs to
 * this component while chestData->Opened lives in the data object, and IsOpen accepts either. Each
 * path to the open state also raises levelData->ChestsOpened when there is level data, and invokes
 * ChestOpenedEvent.
 */
#include "world/goals/Chest.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/CollectibleDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/LevelIdentityAssets.h"
#include "core/events/GameBoolEvent.h"
#include "core/events/GameEvent.h"
#include "core/flow/GameManager.h"
#include "core/pools/PrefabRoot.h"
#include "core/saves/SavedLevelLists.h"
#include "core/utils/Utils.h"
#include "core/values/ListVariable.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "world/detectors/BoxDetector.h"
#include "world/props/SpriteAnimatorController.h"

#include <algorithm>

namespace {
SpriteAnimatorController* OverlayAnimator(engine::GameObject* overlay) {
    return overlay ? overlay->GetComponent<SpriteAnimatorController>() : nullptr;
}
} // namespace

// Either mark is enough: OpenChest sets the data flag alone, and a chest without chestData has
// nothing but _opened.
bool Chest::IsOpen() const { return _opened || (chestData && chestData->Opened); }

// Gives null for an environment other than winter or swamp, and when the matching overlay is not
// assigned. Callers pass the result through OverlayAnimator, which accepts null.
engine::GameObject* Chest::ActiveOverlay() const {
    if (chestEnvironment == ChestEnvironment::winter) return snowOverlay.Get();
    if (chestEnvironment == ChestEnvironment::swamp) return swampOverlay.Get();
    return nullptr;
}

void Chest::Start() {
    _audioSource.Reset(GetComponent<engine::AudioSource>());
    // A renderer assigned beforehand wins; otherwise the object's own is used.
    if (!spriteRenderer) spriteRenderer.Reset(GetComponent<engine::SpriteRenderer>());
    _sprite = spriteRenderer;
    if (chestConfigData) {
        // The closed look has to come first, because ShowOpenedLook below replaces it with the
        // last animation frame when the chest is already open.
        if (_sprite && chestConfigData->StaticSprite) _sprite->SetSprite(chestConfigData->StaticSprite);
        if (spriteAnimatorController) spriteAnimatorController->LoadSprites(chestConfigData->AnimationSprites);
    }
    if (chestEnvironment == ChestEnvironment::winter && snowOverlay) snowOverlay->SetActive(true);
    if (chestEnvironment == ChestEnvironment::swamp && swampOverlay) swampOverlay->SetActive(true);

    if (chestData && chestData->Opened) {
        // Opened earlier in this run: shown open and counted again for this visit of the level.
        ShowOpenedLook();
        _opened = true;
        if (levelData) levelData->ChestsOpened += 1;
        ChestOpenedEvent.Invoke();
        if (chestsCollectedData && !chestsCollectedData->GetValue(chestData->ChestName))
            chestsCollectedData->SetValue(chestData->ChestName);
    } else {
        // Without a manager or saved data the chest simply stays closed.
        GameManager* manager = GameManager::instance();
        if (manager && manager->SavedGameData()) {
            _savedGameData = manager->SavedGameData();
            SetGameData();
        }
    }

    if (flipSprite) {
        // Both overlays are mirrored, whichever environment is active.
        for (engine::GameObject* overlay : {snowOverlay.Get(), swampOverlay.Get()}) {
            if (auto* renderer = overlay ? overlay->GetComponent<engine::SpriteRenderer>() : nullptr)
                renderer->flipX = !renderer->flipX;
        }
        if (_sprite) _sprite->flipX = !_sprite->flipX;
        // The detector has to look on the mirrored side too: an offset of 0.5 becomes -0.5.
        // BoxDetector copies boxPosition in its own Start, so the change counts only if it is made
        // before that.
        if (boxDetector) boxDetector->boxPosition.x = -boxDetector->boxPosition.x;
    }
}

void Chest::SetGameData() {
    // OpenChest uses chestData without a check of its own, so this guard has to stay ahead of that
    // call.
    if (!_savedGameData || !gameManagerData || !chestData) return;
    const SaveList* saved = SavedChestList(*_savedGameData, gameManagerData->CurrentLevel);
    // The chest is matched by name within the current level's list; no list or no match leaves it
    // closed.
    if (saved && std::find(saved->begin(), saved->end(), chestData->ChestName) != saved->end()) OpenChest();
}

void Chest::OpenChest() {
    // Restored from the file: the level flow control has filled the list already.
    chestData->Opened = true;
    if (levelData) levelData->ChestsOpened += 1;
    ShowOpenedLook();
    ChestOpenedEvent.Invoke();
}

// Shows the end of the animation without playing it. With no frames the current sprite stays, and
// an overlay without an animator is skipped.
void Chest::ShowOpenedLook() {
    if (_sprite && chestConfigData && !chestConfigData->AnimationSprites.empty())
        _sprite->SetSprite(chestConfigData->AnimationSprites.back());
    if (SpriteAnimatorController* overlay = OverlayAnimator(ActiveOverlay())) overlay->LoadLastFrame();
}

// Ends in one of three ways: without the matching key a closed chest shows its tip, an already
// open chest does nothing and leaves the key alone, and a closed chest with the key opens.
void Chest::EnterChest() {
    if (!chestConfigData || !levelData) return;
    const std::string key = NameOf(chestConfigData->ChestColor);
    std::vector<std::string>& keys = levelData->KeysCollected;
    auto carried = std::find(keys.begin(), keys.end(), key);
    if (carried == keys.end()) {
        if (!IsOpen()) {
            OnTipEvent.Invoke(true, bannerData);
            if (textTriggeredEvent) textTriggeredEvent->RaiseGameBoolEvent(true);
        }
        return;
    }
    if (IsOpen()) return;

    // Set before any event goes out, so a listener that leads back into EnterChest finds the chest
    // open and cannot spend a second key or count it twice.
    _opened = true;
    // Removes a single entry: with two keys of this colour carried, one is left for another chest.
    // The iterator is still valid because nothing has changed the list since the search.
    keys.erase(carried);
    levelData->ChestsOpened += 1;
    if (spriteAnimatorController) spriteAnimatorController->PlayAnimation(true);
    if (SpriteAnimatorController* overlay = OverlayAnimator(ActiveOverlay())) overlay->PlayAnimation(true);
    if (updateMainUIEvent) updateMainUIEvent->Raise();
    if (chestOpened) chestOpened->Play(_audioSource.Get());
    if (chestData) chestData->Opened = true;
    ChestOpenedEvent.Invoke();
    if (chestsCollectedData && chestData) chestsCollectedData->SetValue(chestData->ChestName);
    if (textTriggeredEvent) textTriggeredEvent->RaiseGameBoolEvent(false);
    // Raised after the flag, the counter and the collected list are updated, so a listener that
    // saves at once finds this chest in them.
    if (saveGameDataEvent) saveGameDataEvent->Raise();
    if (processChestAchievement) processChestAchievement->Raise();
}

// The tip is withdrawn unless this component opened the chest, while the text event is lowered on
// every exit.
void Chest::ExitChest() {
    if (!_opened) OnTipEvent.Invoke(false, bannerData);
    if (textTriggeredEvent) textTriggeredEvent->RaiseGameBoolEvent(false);
}

// EnterChest does not call this itself; it is registered as a method so it can be triggered by
// name. The multiple mode spawns the single collectible first, if there is one, and then the set
// for the difficulty, while the other mode asks for one random collectible. The chest's own
// transform is used when no spawn point is assigned.
void Chest::SpawnChestCollectibles() {
    const engine::Transform* at = collectiblesSpawnPoint ? collectiblesSpawnPoint.Get() : &transform();
    if (spawnMutipleCollectibles) {
        if (collectiblesData && collectiblesData->SingleCollectible)
            Utils::SpawnItem(PrefabRoot::Of(*collectiblesData->SingleCollectible, runtime().assets).tag, at,
                             collectiblesData, true, flipSprite);
        Utils::SpawnCollectibles(at, collectiblesData, true, false, difficultySetting.Value());
    } else {
        Utils::SpawnRandomCollectible(at, collectiblesData, true, flipSprite);
    }
    if (spawnItemsSound) spawnItemsSound->Play(_audioSource.Get());
}

// Plays the chest's animation alone, with no key, counter, flag or event involved.
void Chest::TestChestOpening() {
    if (spriteAnimatorController) spriteAnimatorController->PlayAnimation(true);
}

// Empties the whole collected list, not just this chest's entry. _opened is left as it is, so a
// chest opened by this component still counts as open in IsOpen.
void Chest::ResetChest() {
    if (chestData) chestData->Opened = false;
    if (chestsCollectedData) chestsCollectedData->ClearValues();
}

void Chest::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Chest, engine::Behaviour>("Chest")
        .Field("spriteAnimatorController", &Chest::spriteAnimatorController)
        .Field("boxDetector", &Chest::boxDetector)
        .Field("spriteRenderer", &Chest::spriteRenderer)
        .Field("gameManagerData", &Chest::gameManagerData)
        .Field("collectiblesData", &Chest::collectiblesData)
        .Field("levelData", &Chest::levelData)
        .Field("chestData", &Chest::chestData)
        .Field("chestConfigData", &Chest::chestConfigData)
        .Field("bannerData", &Chest::bannerData)
        .Field("chestsCollectedData", &Chest::chestsCollectedData)
        .Field("difficultySetting", &Chest::difficultySetting)
        .Field("chestEnvironment", &Chest::chestEnvironment)
        .Field("flipSprite", &Chest::flipSprite)
        .Field("spawnMutipleCollectibles", &Chest::spawnMutipleCollectibles)
        .Field("collectiblesSpawnPoint", &Chest::collectiblesSpawnPoint)
        .Field("snowOverlay", &Chest::snowOverlay)
        .Field("swampOverlay", &Chest::swampOverlay)
        .Field("chestSprites", &Chest::chestSprites)
        .Field("chestOpened", &Chest::chestOpened)
        .Field("spawnItemsSound", &Chest::spawnItemsSound)
        .Field("processChestAchievement", &Chest::processChestAchievement)
        .Field("updateMainUIEvent", &Chest::updateMainUIEvent)
        .Field("saveGameDataEvent", &Chest::saveGameDataEvent)
        .Field("textTriggeredEvent", &Chest::textTriggeredEvent)
        .Field("OnTipEvent", &Chest::OnTipEvent)
        .Field("ChestOpenedEvent", &Chest::ChestOpenedEvent)
        .Method("EnterChest", &Chest::EnterChest)
        .Method("ExitChest", &Chest::ExitChest)
        .Method("SpawnChestCollectibles", &Chest::SpawnChestCollectibles)
        .Method("TestChestOpening", &Chest::TestChestOpening)
        .Method("ResetChest", &Chest::ResetChest);
}
