#include "tests/interface/InterfaceWorld.h"

#include "core/audio/MusicPlayer.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/UIManagerDataSO.h"
#include "core/saves/GameDataTables.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/ShopDataController.h"
#include "core/utils/Utils.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputRecording.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/GameService.h"
#include "engine/services/StandInGameService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "hero/states/JumpState.h"
#include "interface/challenge/ChallengeLevels.h"
#include "interface/challenge/ChallengeModeRewardsProcessor.h"
#include "interface/challenge/ChallengeModeUIController.h"
#include "interface/screens/ChallengeModeLevelClearedScreen.h"
#include "interface/services/GameServices.h"
#include "world/breakables/Breakable.h"

#include "engine/storage/StorageModule.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>

namespace {

std::string LevelName(const ::testing::TestParamInfo<int>& scene) { return "Level" + std::to_string(scene.param); }

// A challenge level as the build list loads it, with a data folder of its own.
class ChallengeLevel : public ::testing::TestWithParam<int> {
protected:
    engine::testing::Harness world{interfacetest::Options()};
    GameManagerDataSO* data = world.runtime().assets.Load<GameManagerDataSO>("data/GameManagerData.json");
    UIManagerDataSO* ui = world.runtime().assets.Load<UIManagerDataSO>("data/UIManagerData.json");
    IntVariable* broken = world.runtime().assets.Load<IntVariable>("values/challenge/VialsBroken.json");

    void SetUp() override { interfacetest::FreshDataFolder(world); }

    int Level() const { return challenge::LevelOfScene(GetParam()); }
    int Total() const { return ui->*challenge::kTotalObjects[static_cast<std::size_t>(Level() - 1)]; }

    // The objects the challenge counts: breakables that raise the counter.
    int Counted(bool onlyWhole) {
        int count = 0;
        for (Breakable* object : world.runtime().FindObjectsOfType<Breakable>(true)) {
            if (object->BreakableHitCounter != broken) continue;
            if (!onlyWhole || object->gameObject().activeInHierarchy()) ++count;
        }
        return count;
    }
    // Where the whole ones stand, for a failure message.
    std::string WholeAt() {
        std::string places;
        for (Breakable* object : world.runtime().FindObjectsOfType<Breakable>()) {
            if (object->BreakableHitCounter != broken) continue;
            const engine::Vector3 at = object->transform().position();
            places +=
                " (" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ")";
        }
        return places;
    }
    ChallengeModeUIController* Controller() { return world.runtime().FindObjectOfType<ChallengeModeUIController>(); }
};

// What the HUD counts down is what the level holds; the hero has one health and the challenge jump.
TEST_P(ChallengeLevel, HoldsTheObjectsItsAssetCountsWithOneHealthAndTheChallengeJump) {
    ASSERT_EQ(world.LoadScene(GetParam()), "");
    world.Step(2);
    EXPECT_EQ(data->CurrentLevel, GetParam());
    EXPECT_EQ(Counted(false), Total());
    ChallengeModeUIController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->objectsToBreak(), Total());
    EXPECT_EQ(world.Find<engine::Text>("ChallengeObjectsText")->text(), std::to_string(Total()));
    auto* agent = world.runtime().FindObjectOfType<Agent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->damageable->CurrentHealth(), 1);
    auto* jump = world.runtime().FindObjectOfType<JumpState>();
    ASSERT_NE(jump, nullptr);
    EXPECT_TRUE(jump->challengeModeJump);
    EXPECT_FALSE(controller->challengeTimerInProgress()) << "the clock waits for the start line";
    world.StepSeconds(1.0f);
    auto* music = world.runtime().FindObjectOfType<MusicPlayer>();
    ASSERT_TRUE(music && music->soundTrackSource);
    EXPECT_EQ(music->soundTrackSource->clip(),
              world.runtime().assets.Load<engine::AudioClip>("audio/music/challenge.ogg"));
    // No level follows a challenge level (the next is picked from the challenge list): Next is
    // greyed out, since a press would fade to black for good and take Exit with it.
    engine::Transform& panel = world.Find("ChallengeModeLevelClearedPanel")->transform();
    EXPECT_FALSE(panel.Find("NextButton")->gameObject().GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(panel.Find("ExitButton")->gameObject().GetComponent<engine::Button>()->interactable);
}

// From the home, through PLAY and the challenge mode button, the level's own button starts its
// scene (through the loader scene), once the rescued children have opened it.
TEST_P(ChallengeLevel, TheHomesChallengeSelectionStartsIt) {
    ASSERT_EQ(world.LoadScene(1), "");
    world.Step();
    int kids = 0;
    for (auto list : challenge::kKidsRescued) {
        for (int i = 0; i < 3; ++i) (data->*list)->SetValue("Child" + std::to_string(kids++));
    }
    auto press = [&](const std::string& name) {
        auto* button = world.Find<engine::Button>(name);
        ASSERT_NE(button, nullptr) << name;
        button->Press();
        world.StepSeconds(0.7f);
    };
    press("PlayButton");
    press("ChallengeModeButton");
    press("ChallengeLevel" + std::to_string(Level()));
    for (int i = 0; i < 600 && world.runtime().scenes.active().buildIndex() != GetParam(); ++i) world.Step();
    EXPECT_EQ(world.runtime().scenes.active().buildIndex(), GetParam());
    EXPECT_EQ(data->CurrentLevel, GetParam());
}

// The extra-time upgrade, bought in the shop, reaches a challenge level through the shop file and
// its purchased flag: every limit is 10 s longer for the rewards and on the cleared panel.
TEST(ChallengeExtraTime, ABoughtUpgradeAddsTenSecondsToEveryLimit) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "not bought");
        engine::testing::Harness world{interfacetest::Options()};
        interfacetest::FreshDataFolder(world);
        if (bought) {
            engine::GameObject& object = world.Create("ShopWriter");
            auto* shop = object.AddComponent<ShopDataController>();
            auto* items = world.runtime().assets.Create<ListVariable>("Bought");
            items->SetValue("extra_challenge_time");
            shop->itemsPurchasedRef.Variable = items;
            shop->multiItemsPurchasedRef.Variable = world.runtime().assets.Create<ListVariable>("Repurchased");
            ASSERT_TRUE(SaveSystem::SaveShopData(*shop));
        }
        ASSERT_EQ(world.LoadScene(20), "");
        world.Step(2);
        auto* data = world.runtime().assets.Load<GameManagerDataSO>("data/GameManagerData.json");
        auto* rewards = world.runtime().FindObjectOfType<ChallengeModeRewardsProcessor>();
        auto* controller = world.runtime().FindObjectOfType<ChallengeModeUIController>();
        ASSERT_TRUE(data && rewards && controller);
        const int extra = bought ? 10 : 0;
        EXPECT_EQ(rewards->GetTimeLimit(1), data->TimeLimit1 + extra);
        EXPECT_EQ(rewards->GetTimeLimit(2), data->TimeLimit2 + extra);
        EXPECT_EQ(rewards->GetTimeLimit(3), data->TimeLimit3 + extra);
        controller->PopulateLevelClearedPanelData();
        EXPECT_EQ(world.Find<engine::Text>("ChallengeLimit0")->text(), std::to_string(data->TimeLimit3 + extra) + "''");
        EXPECT_EQ(world.Find<engine::Text>("ChallengeLimit2")->text(), std::to_string(data->TimeLimit1 + extra) + "''");
        // A finish 5 s past the tightest limit earns all three rewards only with the upgrade.
        rewards->ProcessChallengeModeRewards(1, data->TimeLimit1 + 5);
        EXPECT_EQ(challenge::RewardEarned(*data, 1, 2), bought);
        EXPECT_TRUE(challenge::RewardEarned(*data, 1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Challenges, ChallengeLevel, ::testing::Values(20, 21, 22, 23, 24), LevelName);

} // namespace
