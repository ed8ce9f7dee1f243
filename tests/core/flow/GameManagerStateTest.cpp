/*
 * Checks what the game manager does to shared state when levels are entered, left, saved, paused
 * or quit. Helpers fill the value assets with known values, the test performs one operation, and
 * further helpers compare the assets with what should remain. The assets outlive a scene load,
 * while the game manager belongs to its scene and has to be fetched again after each one. Saved
 * files lie in the fixture's own data folder, which starts empty for each test.
 */
#include "core/events/SwitchGameEvent.h"
#include "core/saves/GameDataController.h"
#include "core/saves/GameOptionsController.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/ShopDataController.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include "tests/core/flow/FlowWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {
using Names = std::vector<std::string>;

// The words are part of the asset file names, so spelling and order matter. Hard mode uses all 18,
// chests and kids the first 15, and challenge times the first five.
constexpr std::array<const char*, 18> kWords = {"One",      "Two",      "Three",   "Four",    "Five",      "Six",
                                                "Seven",    "Eight",    "Nine",    "Ten",     "Eleven",    "Twelve",
                                                "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen"};
constexpr std::array<const char*, 3> kRewardWords = {"One", "Two", "Three"};

// Finds a value asset by its file, not through the central asset, so that a member the game links
// or restores into the wrong place shows up.
struct GameManagerStateTest : FlowWorld {
    IntVariable* Int(const std::string& path) {
        return world.runtime().assets.Load<IntVariable>("values/" + path + ".json");
    }
    BoolVariable* Bool(const std::string& path) {
        return world.runtime().assets.Load<BoolVariable>("values/" + path + ".json");
    }
    ListVariable* List(const std::string& path) {
        return world.runtime().assets.Load<ListVariable>("values/" + path + ".json");
    }
    StringVariable* Text(const std::string& path) {
        return world.runtime().assets.Load<StringVariable>("values/" + path + ".json");
    }
    static std::string HardMode(int i) { return std::string("progress/Level") + kWords[i] + "HardModeCleared"; }
    static std::string Chests(int i) { return std::string("progress/Level") + kWords[i] + "ChestsCollected"; }
    static std::string Kids(int i) { return std::string("progress/Level") + kWords[i] + "KidsRescued"; }
    static std::string ChallengeTime(int i) { return std::string("challenge/ChallengeModeLevel") + kWords[i] + "Time"; }
    // Flattens five levels of three rewards into 0 to 14: i / 3 chooses the level and i % 3 the
    // reward. For i = 7 that is level word 2 and reward word 1, giving
    // "challenge/ChallengeModeLevelThreeRewardTwo".
    static std::string Reward(int i) {
        return std::string("challenge/ChallengeModeLevel") + kWords[i / 3] + "Reward" + kRewardWords[i % 3];
    }
    static Names ChestNames(int i) { return {std::string("Chest_") + kWords[i]}; }
    // Two names per level, so that a lost, doubled or reordered entry shows as well as a list
    // restored to the wrong level.
    static Names KidNames(int i) {
        return {std::string("Kid_") + kWords[i] + "_a", std::string("Kid_") + kWords[i] + "_b"};
    }
    // True for 0, 3, 6, 7, 9 and 12. The 7 breaks the pattern of three; without it, rewards
    // restored into another level's place would look right.
    static bool RewardEarned(int i) { return i % 3 == 0 || i == 7; }
    // Clears first, so the list ends up with just `values` whatever it held before.
    static void Replace(ListVariable* list, const Names& values) {
        list->ClearValues();
        list->SetMultipleValues(values);
    }

    // Every member the progress and shop files carry back, each with a value of its own.
    void FillProgress() {
        Int("progress/GameScore")->SetValue(900);
        Int("progress/LevelsCleared")->SetValue(5);
        Int("progress/EnemiesKilled")->SetValue(17);
        Text("progress/SavedEquippedWeapon")->SetValue("Knife");
        Replace(List("progress/SecretAreaLocations"), {"Secret_A", "Secret_B"});
        // Numbers 1 to 18, one for each level, so two swapped members cannot pass for each other,
        // and none equals the cleared value 0.
        for (int i = 0; i < 18; ++i) Int(HardMode(i))->SetValue(i + 1);
        for (int i = 0; i < 15; ++i) {
            Replace(List(Chests(i)), ChestNames(i));
            Replace(List(Kids(i)), KidNames(i));
        }
        for (int i = 0; i < 5; ++i) Int(ChallengeTime(i))->SetValue(30 + i);
        for (int i = 0; i < 15; ++i) Bool(Reward(i))->SetValue(RewardEarned(i));
        Int("currency/CoinsCollected")->SetValue(11);
        Int("currency/GreenGemsCollected")->SetValue(12);
        Int("currency/BlueGemsCollected")->SetValue(13);
        Int("currency/PurpleGemsCollected")->SetValue(14);
    }

    // Overwrites the members set by `FillProgress` with values that differ from the saved ones, so
    // a member that is not restored cannot pass by still holding its old value.
    void Scramble() {
        for (const char* path :
             {"progress/GameScore", "progress/LevelsCleared", "progress/EnemiesKilled", "currency/CoinsCollected",
              "currency/GreenGemsCollected", "currency/BlueGemsCollected", "currency/PurpleGemsCollected"})
            Int(path)->SetValue(-1);
        Text("progress/SavedEquippedWeapon")->SetValue("Stale");
        Replace(List("progress/SecretAreaLocations"), {"Stale"});
        for (int i = 0; i < 18; ++i) Int(HardMode(i))->SetValue(-1);
        for (int i = 0; i < 15; ++i) {
            Replace(List(Chests(i)), {"Stale"});
            Replace(List(Kids(i)), {"Stale"});
        }
        for (int i = 0; i < 5; ++i) Int(ChallengeTime(i))->SetValue(-1);
        // A flag has just two values, so the wrong one is the opposite of what was saved.
        for (int i = 0; i < 15; ++i) Bool(Reward(i))->SetValue(!RewardEarned(i));
    }

    // The lists are compared whole, so a leftover "Stale" or a doubled entry fails too. `when` is
    // added to each failure message, which tells the first entry from the second.
    void ExpectProgress(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Int("progress/GameScore")->Value, 900);
        EXPECT_EQ(Int("progress/LevelsCleared")->Value, 5);
        EXPECT_EQ(Int("progress/EnemiesKilled")->Value, 17);
        EXPECT_EQ(Text("progress/SavedEquippedWeapon")->Value, "Knife");
        EXPECT_EQ(*List("progress/SecretAreaLocations")->Value, (Names{"Secret_A", "Secret_B"}));
        for (int i = 0; i < 18; ++i) EXPECT_EQ(Int(HardMode(i))->Value, i + 1) << HardMode(i);
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(*List(Chests(i))->Value, ChestNames(i)) << Chests(i);
            EXPECT_EQ(*List(Kids(i))->Value, KidNames(i)) << Kids(i);
        }
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Int(ChallengeTime(i))->Value, 30 + i) << ChallengeTime(i);
        for (int i = 0; i < 15; ++i) EXPECT_EQ(Bool(Reward(i))->Value, RewardEarned(i)) << Reward(i);
        EXPECT_EQ(Int("currency/CoinsCollected")->Value, 11);
        EXPECT_EQ(Int("currency/GreenGemsCollected")->Value, 12);
        EXPECT_EQ(Int("currency/BlueGemsCollected")->Value, 13);
        EXPECT_EQ(Int("currency/PurpleGemsCollected")->Value, 14);
    }

    // The run state, the checkpoint, the level's own data and what only quitting resets.
    void FillRun() {
        // These values need only differ from the cleared state, not from each other, because the
        // checks that follow ask whether a member was cleared and not where its value came from.
        Bool("state/GamePaused")->SetValue(true);
        Int("progress/EnemiesKilled")->SetValue(3);
        Replace(List("progress/SecretAreaLocations"), {"Secret"});
        Text("progress/SavedEquippedWeapon")->SetValue("Knife");
        for (int i = 0; i < 18; ++i) Int(HardMode(i))->SetValue(1);
        for (int i = 0; i < 15; ++i) {
            Replace(List(Chests(i)), {"Chest"});
            Replace(List(Kids(i)), {"Kid"});
        }
        // Both coordinates are nonzero, since `CheckpointNot` takes x and y of 0 as a cleared
        // spawn point.
        data()->SpawnPoint = engine::Vector3{4, 5, 0};
        data()->SpawnPointObjectsActive = {"Checkpoint"};
        data()->LevelData->KeysCollected = {"Green"};
        data()->LevelData->ChildrenRescued = {"Kid"};
        data()->LevelData->ChestsOpened = 2;
        data()->StartupMessageDisplayed = true;
        data()->GameSequenceActive = true;
        for (const char* path : {"progress/GameScore", "progress/LevelsCleared", "currency/GemsCollected",
                                 "currency/CoinsCollected", "currency/GreenGemsCollected", "currency/BlueGemsCollected",
                                 "currency/PurpleGemsCollected", "challenge/VialsBroken"})
            Int(path)->SetValue(9);
        Text("options/GameDifficulty")->SetValue("hard");
        for (int i = 0; i < 5; ++i) Int(ChallengeTime(i))->SetValue(9);
        for (int i = 0; i < 15; ++i) Bool(Reward(i))->SetValue(true);
    }

    // The members of each group that are not in the state asked for (all cleared, or all as filled).
    Names RunStateNot(bool cleared) {
        // Returns names instead of asserting, so one comparison with an empty list reports every
        // member that is wrong. With `cleared` true and three enemies still counted, the result
        // contains "enemies killed"; with `cleared` false the same state is right.
        Names wrong;
        auto check = [&](bool isCleared, const std::string& name) {
            if (isCleared != cleared) wrong.push_back(name);
        };
        // The flag is negated because an unpaused game is the cleared state.
        check(!Bool("state/GamePaused")->Value, "paused flag");
        check(Int("progress/EnemiesKilled")->Value == 0, "enemies killed");
        check(List("progress/SecretAreaLocations")->Value->empty(), "secret areas");
        check(Text("progress/SavedEquippedWeapon")->Value.empty(), "equipped weapon");
        for (int i = 0; i < 18; ++i) check(Int(HardMode(i))->Value == 0, HardMode(i));
        for (int i = 0; i < 15; ++i) {
            check(List(Chests(i))->Value->empty(), Chests(i));
            check(List(Kids(i))->Value->empty(), Kids(i));
        }
        return wrong;
    }
    Names CheckpointNot(bool cleared) {
        Names wrong;
        // Looks at x and y and leaves z out, as the filled spawn point also has z at 0. The `!=`
        // makes one line serve both directions.
        if ((data()->SpawnPoint.x == 0 && data()->SpawnPoint.y == 0) != cleared) wrong.push_back("spawn point");
        if (data()->SpawnPointObjectsActive.empty() != cleared) wrong.push_back("checkpoints reached");
        return wrong;
    }
    Names LevelDataNot(bool cleared) {
        Names wrong;
        if (data()->LevelData->KeysCollected.empty() != cleared) wrong.push_back("keys");
        if (data()->LevelData->ChildrenRescued.empty() != cleared) wrong.push_back("children");
        if ((data()->LevelData->ChestsOpened == 0) != cleared) wrong.push_back("chests opened");
        return wrong;
    }
    Names QuitOnlyNot(bool cleared) {
        Names wrong;
        auto check = [&](bool isCleared, const std::string& name) {
            if (isCleared != cleared) wrong.push_back(name);
        };
        // These members must survive a level change and a return to the home scene; of the
        // operations tested, only quitting clears them.
        check(!data()->StartupMessageDisplayed, "start-up message shown");
        check(!data()->GameSequenceActive, "sequence active");
        for (const char* path : {"progress/GameScore", "progress/LevelsCleared", "currency/GemsCollected",
                                 "currency/CoinsCollected", "currency/GreenGemsCollected", "currency/BlueGemsCollected",
                                 "currency/PurpleGemsCollected", "challenge/VialsBroken"})
            check(Int(path)->Value == 0, path);
        check(Text("options/GameDifficulty")->Value.empty(), "difficulty");
        for (int i = 0; i < 5; ++i) check(Int(ChallengeTime(i))->Value == 0, ChallengeTime(i));
        for (int i = 0; i < 15; ++i) check(!Bool(Reward(i))->Value, Reward(i));
        return wrong;
    }
};

// Stands in for a switch controller: counts its triggers.
class SwitchProbe : public engine::Behaviour {
public:
    int triggers = 0;
    void TriggerSwitch() { ++triggers; }
};
} // namespace

TEST_F(GameManagerStateTest, ProgressRoundTripRestoresEveryMemberIntoItsOwnPlaceOnce) {
    GameManager& level = Enter(2);
    FillProgress();
    ASSERT_TRUE(level.gamedataController && level.shopDataController);
    // Progress and shop values go to separate files through separate controllers, so both have to
    // save before the values are scrambled.
    level.gamedataController->SaveData();
    level.shopDataController->SaveData();
    // From here on the saved values exist only in the files. `level` is not used again, because
    // the next `Enter` replaces the scene it belongs to.
    Scramble();
    Enter(2);
    ExpectProgress("first entry");
    Enter(3); // lists are appended to on restore: a second entry must not double them
    ExpectProgress("second entry");
}

TEST_F(GameManagerStateTest, EachLevelChangeClearsWhatItShould) {
    // Each row tells which of the four groups must be cleared; a false means the group must still
    // be as filled, so clearing too much fails just like clearing too little.
    const struct {
        const char* op;
        bool runState, checkpoint, levelData, quitOnly;
        int settleInScene; // where the requested load leads, or -1
    } cases[] = {
        {"NextLevel", true, true, true, false, 3},
        {"ExitGame", true, true, true, false, 1},
        {"ClearLevelData", false, false, true, false, -1},
        {"Quit", true, true, true, true, -1}, // last: the run ends
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        GameManager& level = Enter(2);
        // Filled after entering, so that nothing done on the way into the level can disturb the
        // values before the operation runs.
        FillRun();
        const std::string op = c.op;
        if (op == "NextLevel") level.NextLevel();
        if (op == "ExitGame") level.ExitGame();
        if (op == "ClearLevelData") level.ClearLevelData();
        // Quitting goes through the runtime instead of a manager method, so this row also shows
        // that the manager reacts to the application's end.
        if (op == "Quit") world.runtime().Quit();
        // Checked before another frame is stepped: the clearing has to happen within the call
        // itself and not during the scene load it asks for.
        EXPECT_EQ(RunStateNot(c.runState), Names{});
        EXPECT_EQ(CheckpointNot(c.checkpoint), Names{});
        EXPECT_EQ(LevelDataNot(c.levelData), Names{});
        EXPECT_EQ(QuitOnlyNot(c.quitOnly), Names{});
        // Lets the requested scene change finish, so that it cannot run into the next row's
        // `Enter`.
        if (c.settleInScene >= 0) {
            EXPECT_EQ(StepUntilScene(c.settleInScene).back(), c.settleInScene);
        }
    }
    EXPECT_EQ(data()->CurrentLevel, 1);
}

TEST_F(GameManagerStateTest, StartOfALevelAndAnApplicationPauseAreAnnounced) {
    int starts = 0;
    // `Enter` would not do here: it runs the first frame, and the start is announced in that
    // frame. The channel has to be linked between loading and stepping.
    ASSERT_EQ(world.LoadScene(1), "");
    GameManager::instance()->StartGameEvent = CountedEvent("StartGameEvent", starts);
    world.Step(1);
    EXPECT_EQ(starts, 0) << "the home scene announces nothing";
    ASSERT_EQ(world.LoadScene(2), "");
    // The new scene has its own manager, and the earlier listener was created in the previous
    // scene, so both are set up anew. `starts` is still 0 and keeps counting.
    GameManager::instance()->StartGameEvent = CountedEvent("StartGameEvent", starts);
    world.Step(1);
    EXPECT_EQ(starts, 1);

    GameManager& level = *GameManager::instance();
    int pauses = 0;
    level.OnApplicationPausedEvent = CountedEvent("OnApplicationPausedEvent", pauses);
    world.runtime().SetApplicationPaused(true);
    EXPECT_EQ(pauses, 1);
    world.runtime().SetApplicationPaused(false);
    // Returning to the application does not count as resuming the game here, so the pause is
    // lifted by hand before the second part.
    level.PauseGame(false);
    // Once the game is cleared a pause still freezes, but the pause screen is not asked for, and
    // resuming lets the game run on.
    Bool("state/GameCleared")->SetValue(true);
    world.runtime().SetApplicationPaused(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Still 1 from the first pause: the clock has stopped but the event was not raised again.
    EXPECT_EQ(pauses, 1);
    world.runtime().SetApplicationPaused(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(world.LogContains("read with no value asset linked")) << "the level links both flags";
}

TEST_F(GameManagerStateTest, TheStartupMessageFollowsTheOptionsFile) {
    // The row without a file has to come first, because the rows share one data folder and the
    // later ones write an options file into it.
    const struct {
        const char* quotes; // nullptr: no options file
        bool shown;
    } cases[] = {{nullptr, true}, {"on", true}, {"off", false}};
    auto* quotes = Make<StringVariable>("BattleQuotes");
    for (const auto& c : cases) {
        if (c.quotes) {
            auto& options = Add<GameOptionsController>("Options"); // goes with the scene
            // The controller saves what this reference points to, so changing `quotes` is enough
            // to choose the content of the file.
            options.battleQuotesStateRef.Variable = quotes;
            quotes->SetValue(c.quotes);
            ASSERT_TRUE(SaveSystem::SaveGameOptionsData(options));
        }
        // Set to the opposite of the expected value, so the check passes only if loading the scene
        // really wrote the flag.
        data()->ShowStartupMessage = !c.shown;
        ASSERT_EQ(world.LoadScene(1), ""); // read at creation
        EXPECT_EQ(data()->ShowStartupMessage, c.shown) << (c.quotes ? c.quotes : "no options file");
    }
}

TEST_F(GameManagerStateTest, ASwitchStoredFromTheSceneIsHitOnlyOutsideASequence) {
    // The type and its method have to be known by name before the scene is loaded, since the scene
    // file refers to them by name.
    world.runtime()
        .types.Add<SwitchProbe, engine::Behaviour>("SwitchProbe")
        .Method("TriggerSwitch", &SwitchProbe::TriggerSwitch);
    ASSERT_EQ(world.LoadScene("../tests/core/flow/data/Switch.scene.json"), "");
    world.Step(1);
    auto* probe = world.Find<SwitchProbe>("Switch");
    auto* listener = world.Find<SwitchGameEventListener>("Switch");
    GameManager* manager = GameManager::instance();
    ASSERT_TRUE(probe && listener && manager);
    // A press with no switch stored must simply do nothing; the test goes on only if this call
    // returns normally.
    manager->HitSwitch(); // nothing stored yet
    listener->OnSwitchRaised(probe);
    EXPECT_EQ(manager->activeSwitch.Get(), probe);

    // The expected counts are running totals: the first press gives 1, the one during a sequence
    // leaves it at 1, and the third gives 2.
    const struct {
        bool sequence;
        int triggers;
    } presses[] = {{false, 1}, {true, 1}, {false, 2}};
    for (const auto& press : presses) {
        data()->GameSequenceActive = press.sequence;
        manager->HitSwitch();
        EXPECT_EQ(probe->triggers, press.triggers) << "sequence " << press.sequence;
    }
    // Once the switch is forgotten a press no longer reaches the probe, although no sequence is
    // active at this point.
    manager->RemoveActiveSwitch();
    manager->HitSwitch();
    EXPECT_EQ(probe->triggers, 2);
}

TEST_F(GameManagerStateTest, ACheckpointSaveWritesTheProgressFileAlone) {
    GameManager& level = Enter(2);
    Int("progress/GameScore")->SetValue(77);
    level.UpdateSavedGameData();
    // Reads the file back instead of looking at the asset, which would hold 77 whether or not
    // anything was written.
    auto progress = SaveSystem::LoadGameData();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->gameScore, 77);
    // The data folder was empty at the start, so a shop file here could only have been written
    // during this test.
    EXPECT_FALSE(std::filesystem::exists(File("shop.data")));
}
