#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Image;
class TypeRegistry;
} // namespace engine
class GameEvent;
class GameManagerDataSO;
class UIManagerDataSO;

// Turns a challenge finishing time into up to three gem rewards against the three time limits,
// each paid once per level ever, and lights the level's stopwatch icons.
class ChallengeModeRewardsProcessor : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr;
    UIManagerDataSO* uiManagerData = nullptr;
    BoolReference extraChallengeTime;
    std::vector<engine::Ref<engine::Image>> stopWatches;
    GameEvent* SaveGameDataEvent = nullptr;

    // Levels 1 to 5; any other level does nothing.
    void ProcessChallengeModeRewards(int level, int time);
    void CheckChallengeModeRewards(int level);
    // Limit 1 (the tightest) to 3, 10 s longer with the extra-time upgrade; 0 for another index.
    int GetTimeLimit(int index) const;

    void ProcessLevelOneRewards(int time) { ProcessLevelRewards(1, time); }
    void ProcessLevelTwoRewards(int time) { ProcessLevelRewards(2, time); }
    void ProcessLevelThreeRewards(int time) { ProcessLevelRewards(3, time); }
    void ProcessLevelFourRewards(int time) { ProcessLevelRewards(4, time); }
    void ProcessLevelFiveRewards(int time) { ProcessLevelRewards(5, time); }
    void CheckLevelOneRewards() { CheckLevelRewards(1); }
    void CheckLevelTwoRewards() { CheckLevelRewards(2); }
    void CheckLevelThreeRewards() { CheckLevelRewards(3); }
    void CheckLevelFourRewards() { CheckLevelRewards(4); }
    void CheckLevelFiveRewards() { CheckLevelRewards(5); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ProcessLevelRewards(int level, int time);
    void CheckLevelRewards(int level);
    void LightStopWatch(int index);
};
