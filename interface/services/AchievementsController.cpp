/*
 * Unlocks achievements by comparing shared game values with their goals. Start subscribes to the
 * score, the purchases and the secret areas, and each change runs a handler that tests the new
 * value; the chest, children and hard-mode checks run only when called. Every unlock goes through
 * GameServices, which ignores it while its signed-in flag is false, and nothing here queues it for
 * later. Unsubscribe undoes Start when the object is disabled or destroyed.
 */
#include "interface/services/AchievementsController.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "interface/services/GameServices.h"

namespace {
// Adds up the entries of several lists, skipping null ones: lists of 6, 5 and 4 entries give 15,
// and an empty vector gives 0.
int Entries(const std::vector<ListVariable*>& lists) {
    int total = 0;
    for (const ListVariable* list : lists) {
        if (list) total += list->GetTotalCount();
    }
    return total;
}
void Unlock(const std::string& id) { GameServices::Instance()->UnlockAchievement(id); }
} // namespace

// The watched pointers record what was really subscribed to, so Unsubscribe removes the handler
// from that same object even if the public field is reassigned later.
void AchievementsController::Start() {
    if (gameManagerData && gameManagerData->GameScore) {
        _watchedScore = gameManagerData->GameScore;
        _watchedScore->ValueChangedEvent.Add(this, &AchievementsController::ScoreChanged);
    }
    if (itemsPurchased) {
        _watchedPurchases = itemsPurchased;
        _watchedPurchases->OnChangedEvent.Add(this, &AchievementsController::ItemPurchased);
    }
    if (secretAreaLocations) {
        _watchedSecretAreas = secretAreaLocations;
        _watchedSecretAreas->OnChangedEvent.Add(this, &AchievementsController::SecretAreaFound);
    }
}

// Disabling and then destroying the object runs this twice; the nulled pointers make the second
// run do nothing.
void AchievementsController::Unsubscribe() {
    if (_watchedScore) _watchedScore->ValueChangedEvent.Remove(this, &AchievementsController::ScoreChanged);
    if (_watchedPurchases) _watchedPurchases->OnChangedEvent.Remove(this, &AchievementsController::ItemPurchased);
    if (_watchedSecretAreas) _watchedSecretAreas->OnChangedEvent.Remove(this, &AchievementsController::SecretAreaFound);
    _watchedScore = nullptr;
    _watchedPurchases = nullptr;
    _watchedSecretAreas = nullptr;
}

void AchievementsController::OnDisable() { Unsubscribe(); }
void AchievementsController::OnDestroy() { Unsubscribe(); }

void AchievementsController::ScoreChanged() {
    // The limit is exclusive: with 50000 points set, a score of 50000 earns nothing and 50001
    // unlocks.
    if (_watchedScore && _watchedScore->Value > doubleDragonPoints) Unlock(doubleDragonId);
}

void AchievementsController::ItemPurchased() {
    // The test still holds after later purchases, so an unlock ignored while signed out is asked
    // for again at the next one.
    if (_watchedPurchases && _watchedPurchases->GetTotalCount() >= 1) Unlock(firstBuy);
}

void AchievementsController::SecretAreaFound() {
    // The save is requested first, whether or not this area completes the set.
    if (saveGameDataEvent) saveGameDataEvent->Raise();
    const int total = gameManagerData ? gameManagerData->TotalSecretAreas : 0;
    if (_watchedSecretAreas && _watchedSecretAreas->GetTotalCount() >= total) Unlock(secretHunter);
}

void AchievementsController::ProcessAchievement(const std::string& id) { Unlock(id); }

void AchievementsController::ProcessingHardModeAchievements(const std::string& id) {
    // The match is exact and case-sensitive, so "Hard" would not pass.
    if (difficultyMode && difficultyMode->Value == "hard") Unlock(id);
}

void AchievementsController::ProcessGameChests() {
    const int total = gameManagerData ? gameManagerData->TotalChests : 0;
    // The goal counts entries across all the lists, so how the chests are split between them does
    // not matter.
    if (Entries(chests) >= total) Unlock(treasureHunterAchievement);
}

void AchievementsController::ProcessChildrenAchievement() {
    if (!gameManagerData) return;
    // Each act is judged by its own lists only: 15 children across act two's lists unlock the
    // second achievement, whatever acts one and three hold.
    constexpr int kChildrenPerAct = 15;
    switch (gameManagerData->CurrentWorld) {
    case 1:
        if (Entries(actOneKidsRescued) >= kChildrenPerAct) Unlock(toTheRescueAchievement);
        break;
    case 2:
        if (Entries(actTwoKidsRescued) >= kChildrenPerAct) Unlock(righteousHeartAchievement);
        break;
    case 3:
        if (Entries(actThreeKidsRescued) >= kChildrenPerAct) Unlock(saviourAchievement);
        break;
    default:
        break;
    }
}

void AchievementsController::Reflect(engine::TypeRegistry& registry) {
    using Self = AchievementsController;
    registry.Add<AchievementsController, engine::Behaviour>("AchievementsController")
        .Field("gameManagerData", &Self::gameManagerData)
        .Field("itemsPurchased", &Self::itemsPurchased)
        .Field("secretAreaLocations", &Self::secretAreaLocations)
        .Field("IsIOSPlatform", &Self::IsIOSPlatform)
        .Field("doubleDragonPoints", &Self::doubleDragonPoints)
        .Field("firstBuy", &Self::firstBuy)
        .Field("doubleDragonId", &Self::doubleDragonId)
        .Field("secretHunter", &Self::secretHunter)
        .Field("toTheRescueAchievement", &Self::toTheRescueAchievement)
        .Field("righteousHeartAchievement", &Self::righteousHeartAchievement)
        .Field("saviourAchievement", &Self::saviourAchievement)
        .Field("treasureHunterAchievement", &Self::treasureHunterAchievement)
        .Field("gameScore", &Self::gameScore)
        .Field("difficultyMode", &Self::difficultyMode)
        .Field("gameScoreRef", &Self::gameScoreRef)
        .Field("actOneKidsRescued", &Self::actOneKidsRescued)
        .Field("actTwoKidsRescued", &Self::actTwoKidsRescued)
        .Field("actThreeKidsRescued", &Self::actThreeKidsRescued)
        .Field("chests", &Self::chests)
        .Field("saveGameDataEvent", &Self::saveGameDataEvent)
        .Method("ProcessAchievement", &Self::ProcessAchievement)
        .Method("ProcessingHardModeAchievements", &Self::ProcessingHardModeAchievements)
        .Method("ProcessGameChests", &Self::ProcessGameChests)
        .Method("ProcessChildrenAchievement", &Self::ProcessChildrenAchievement);
}
