#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameBoolEvent.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/input/InputRecording.h"
#include "engine/services/GameService.h"
#include "engine/services/StandInGameService.h"
#include "interface/services/GameServices.h"
#include "world/checkpoints/Banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The first level as a player plays it, signed in to the game service, its run ended by its finale.
struct LevelAchievements : ::testing::Test {
    engine::testing::Harness harness{interfacetest::Options()};
    GameManagerDataSO* data = Asset<GameManagerDataSO>("data/GameManagerData.json");

    LevelAchievements() { interfacetest::FreshDataFolder(harness); }

    template <class T> T* Asset(const std::string& path) { return harness.runtime().assets.Load<T>(path); }
    engine::StandInGameService& standIn() {
        return dynamic_cast<engine::StandInGameService&>(harness.runtime().GetModule<engine::GameService>()->backend());
    }
    bool Unlocked(const std::string& id) {
        const auto& unlocked = standIn().unlocked;
        return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
    }
    static void Fill(ListVariable* list, int count) {
        for (int i = 0; i < count; ++i) list->SetValue("earlier" + std::to_string(i));
    }

    void LoadSignedIn() {
        ASSERT_EQ(harness.LoadScene(2), "");
        engine::GameObject& object = interfacetest::Dormant(harness, "GameServices");
        auto* services = object.AddComponent<GameServices>();
        services->GameServiceLoggedInEvent = harness.runtime().assets.Create<GameBoolEvent>("LoggedIn");
        object.SetActive(true);
        harness.Step();
        ASSERT_TRUE(services->isAuthenticated());
    }

    void PlayToTheFinale() {
        engine::InputRecording recording;
        std::string error;
        ASSERT_TRUE(engine::InputRecording::Load(std::string(PLATFORMER_CONTENT_DIR) + "/recordings/Level2.replay.json",
                                                 recording, error))
            << error;
        Banner* finale = Banner::LevelFinale(harness.runtime());
        ASSERT_NE(finale, nullptr);
        bool ended = false;
        finale->OnFinaleEvent.AddListener(this, [&] { ended = true; });
        engine::InputReplay replay(recording);
        while (!ended && replay.Step(harness.runtime())) {
        }
        finale->OnFinaleEvent.RemoveListener(this);
        ASSERT_TRUE(ended);
        harness.StepSeconds(3.0f); // the hero's run off the level
    }
};

} // namespace

// The level's own chests and children complete the counts the earlier levels began.
TEST_F(LevelAchievements, TheFirstLevelsFinaleAndItsFindsUnlockTheirAchievements) {
    LoadSignedIn();
    // Act 1's other four levels already gave twelve children; the whole game's chests but three.
    for (const char* level : {"Two", "Three", "Four", "Five"})
        Fill(Asset<ListVariable>(std::string("values/progress/Level") + level + "KidsRescued.json"), 3);
    Fill(Asset<ListVariable>("values/progress/LevelSixChestsCollected.json"), 42);
    data->TotalChests = 45;
    PlayToTheFinale();
    ASSERT_EQ(Asset<ListVariable>("values/progress/LevelOneKidsRescued.json")->Value->size(), 3u)
        << "the recording rescues the level's three children";
    ASSERT_EQ(Asset<ListVariable>("values/progress/LevelOneChestsCollected.json")->Value->size(), 3u)
        << "and opens its three chests";
    EXPECT_TRUE(Unlocked("the_journey_begins"));
    EXPECT_TRUE(Unlocked("to_the_rescue"));
    EXPECT_TRUE(Unlocked("treasure_hunter"));
    EXPECT_FALSE(Unlocked("hard_mode_cleared")) << "played on easy";
}

// On hard, the last level cleared on hard completes the set once the finale has counted it.
TEST_F(LevelAchievements, TheLastLevelClearedOnHardUnlocksHardModeCleared) {
    LoadSignedIn();
    Asset<StringVariable>("values/options/GameDifficulty.json")->SetValue("hard");
    data->MaxLevels = 2;
    data->LevelTwoHardModeCleared->SetValue(1); // the other level of this small game, cleared before
    PlayToTheFinale();
    EXPECT_TRUE(Unlocked("hard_mode_cleared"));
}
