/*
 * Declares a scene component that holds the goals, ids and shared values for achievements and the
 * handlers that test them. Set the watched fields before Start, since that is when the three
 * subscriptions are made; the pointers refer to shared objects that this class does not delete.
 */
#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}
class BoolVariable;
class GameEvent;
class GameManagerDataSO;
class IntVariable;
class ListVariable;
class StringVariable;

// Watches the shared values that earn achievements (the score, the first purchase, the secret areas)
// and offers the checks for chests and rescued children that the scene's events call.
class AchievementsController : public engine::Behaviour {
public:
    GameManagerDataSO* gameManagerData = nullptr;
    ListVariable* itemsPurchased = nullptr;
    ListVariable* secretAreaLocations = nullptr;
    BoolVariable* IsIOSPlatform = nullptr;
    // A score must exceed this, not just equal it.
    int doubleDragonPoints = 50000;
    std::string firstBuy = "first_buy";
    std::string doubleDragonId = "double_dragon";
    std::string secretHunter = "secret_hunter";
    std::string toTheRescueAchievement = "to_the_rescue";
    std::string righteousHeartAchievement = "righteous_heart";
    std::string saviourAchievement = "saviour";
    std::string treasureHunterAchievement = "treasure_hunter";
    IntVariable* gameScore = nullptr;
    // Compared with "hard"; while null, the hard-mode check unlocks nothing.
    StringVariable* difficultyMode = nullptr;
    IntReference gameScoreRef;
    // The entries of all the lists of an act are summed; null lists count as zero.
    std::vector<ListVariable*> actOneKidsRescued;
    std::vector<ListVariable*> actTwoKidsRescued;
    std::vector<ListVariable*> actThreeKidsRescued;
    std::vector<ListVariable*> chests;
    // Optional; raised whenever the secret area list reports a change.
    GameEvent* saveGameDataEvent = nullptr;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ProcessAchievement(const std::string& id);
    void ProcessingHardModeAchievements(const std::string& id);
    void ProcessGameChests();
    void ProcessChildrenAchievement();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ScoreChanged();
    void ItemPurchased();
    void SecretAreaFound();
    void Unsubscribe();

    // Non-null only while a handler is subscribed to that object; Start sets these and Unsubscribe
    // clears them.
    IntVariable* _watchedScore = nullptr;
    ListVariable* _watchedPurchases = nullptr;
    ListVariable* _watchedSecretAreas = nullptr;
};
