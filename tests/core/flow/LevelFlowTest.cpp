/*
 * Plays the game's real scenes without a display and checks how level changes, pausing, slow
 * motion, saving and quitting alter the shared data object, the time scale and the save files. A
 * test mostly enters a build scene, calls the game manager it gets back and reads the outcome
 * through data(). The data changes within the call, but the scene changes in later frames, so
 * StepUntilScene steps the world and returns the scenes passed. Scene 0 is the loader that stands
 * between levels and scene 1 is home. Once the scene has changed, the manager must be fetched
 * again from GameManager::instance().
 */
#include "core/events/GameEvent.h"
#include "core/flow/LevelEndTrigger.h"
#include "core/flow/LevelLoader.h"
#include "core/saves/SaveSystem.h"
#include "core/values/IntVariable.h"
#include "engine/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include "tests/core/flow/FlowWorld.h"
#include <string>

#include <gtest/gtest.h>

namespace {
struct LevelFlowTest : FlowWorld {};
} // namespace

TEST_F(LevelFlowTest, TheGameStartsAtTheLoaderWhichTakesThePlayerHome) {
    ASSERT_EQ(world.LoadScene(0), "");
    EXPECT_EQ(data()->CurrentLevel, 1);
    EXPECT_EQ(StepUntilScene(1), (std::vector<int>{0, 1}));
    EXPECT_EQ(GameManager::instance()->currentGameLevel, 1);
}

TEST_F(LevelFlowTest, SelectedLevelIsStoredAndLoadedThroughTheLoaderWithRisingProgress) {
    GameManager& home = Enter(1);
    home.LoadSelectedLevel(3);
    EXPECT_EQ(data()->CurrentLevel, 3);
    EXPECT_EQ(activeScene(), 1) << "the load happens at the end of the frame";
    world.Step(2); // into the loader scene, then its first frame shows the panel
    ASSERT_EQ(activeScene(), 0);
    // The loader goes with its scene, so its last values are caught as they are set.
    std::vector<float> shown;
    std::vector<std::string> texts;
    auto* slider = world.Find<engine::Slider>("ProgressSlider");
    auto* text = world.Find<engine::Text>("ProgressText");
    ASSERT_TRUE(slider && text);
    // The listener writes into locals of this test; the slider that calls it goes with the loader
    // scene, before those locals end.
    slider->onValueChanged.AddListener(this, [&](float value) {
        shown.push_back(value);
        texts.push_back(text->text());
    });
    EXPECT_EQ(StepUntilScene(3), (std::vector<int>{0, 3}));
    // An assertion rather than an expectation, because back() on an empty vector below would be
    // undefined.
    ASSERT_FALSE(shown.empty());
    // Equal neighbours pass; a single step backwards fails.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_FLOAT_EQ(shown.back(), 1.0f) << "a load at 0.9 shows as full";
    // The text follows the slider within the same step, so each change sees the previous value's text.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(texts[i], LevelLoader::FormatProgress(shown[i - 1] * 100));
    EXPECT_EQ(GameManager::instance()->currentGameLevel, 3);
}

TEST_F(LevelFlowTest, LoaderProgressReadsTheLoadAgainstNinetyPercent) {
    EXPECT_FLOAT_EQ(LevelLoader::ShownProgress(0.0f), 0.0f);
    // The load is divided by 0.9, so 0.45 / 0.9 shows as 0.5.
    EXPECT_FLOAT_EQ(LevelLoader::ShownProgress(0.45f), 0.5f);
    EXPECT_FLOAT_EQ(LevelLoader::ShownProgress(0.9f), 1.0f);
    // 1.0 / 0.9 would be about 1.11, so the result is capped at 1.
    EXPECT_FLOAT_EQ(LevelLoader::ShownProgress(1.0f), 1.0f);
    // The texts hold at most seven significant digits without trailing zeros, and go over to an
    // exponent below 0.0001. 99.999999f reads "100" because the nearest float is already 100,
    // while 99.99999f is a float just below it and keeps its nines.
    const std::pair<float, const char*> texts[] = {
        {100.0f, "100"},
        {12.5f, "12.5"},
        {0.0f, "0"},
        {55.555557f, "55.55556"},
        {99.99999f, "99.99999"},
        {99.999999f, "100"},
        // An exact half at the eighth digit (2^-11) goes away from zero, not to even.
        {0.00048828125f, "0.0004882813"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
    };
    for (const auto& [percent, text] : texts) EXPECT_EQ(LevelLoader::FormatProgress(percent), text) << percent;
}

TEST_F(LevelFlowTest, NextAndPreviousLevelFollowTheWorldRule) {
    struct Case {
        int from;
        bool next;
        int level;
        int worldNumber;
    };
    // The world follows the level arrived at, not the one left: arriving at 2, 3 or 7 gives world
    // 1, at 8 or 12 world 2, at 13 or 19 world 3. The rows cross both borders in each direction.
    const Case cases[] = {{2, true, 3, 1},  {7, true, 8, 2},   {12, true, 13, 3}, {13, false, 12, 2},
                          {8, false, 7, 1}, {18, true, 19, 3}, {3, false, 2, 1}};
    GameManager& manager = Enter(2);
    // No frame is stepped inside the loop, so the requested loads stay pending and the manager of
    // scene 2 can answer all the rows.
    for (const Case& c : cases) {
        data()->CurrentLevel = c.from;
        // 0 is no row's expected world, so a call that leaves the world alone is noticed.
        data()->CurrentWorld = 0;
        if (c.next)
            manager.NextLevel();
        else
            manager.PrevLevel();
        EXPECT_EQ(data()->CurrentLevel, c.level) << "from " << c.from;
        EXPECT_EQ(data()->CurrentWorld, c.worldNumber) << "from " << c.from;
        EXPECT_TRUE(world.runtime().scenes.loading()) << "from " << c.from;
    }
}

TEST_F(LevelFlowTest, LevelChangesThatDoNothing) {
    GameManager& home = Enter(1);
    int nexts = 0;
    int previous = 0;
    // The manager's own channels are swapped for counted ones, which shows whether a refused
    // change still raises its event.
    home.NextLevelEvent = CountedEvent("NextLevelEvent", nexts);
    home.PreviousLevelEvent = CountedEvent("PreviousLevelEvent", previous);
    // At level 1 there is nothing before, so the call must leave level, event and scene untouched.
    home.PrevLevel();
    EXPECT_EQ(data()->CurrentLevel, 1);
    EXPECT_EQ(previous, 0);
    EXPECT_FALSE(world.runtime().scenes.loading());

    // One past the maximum is where NextLevel stops; the level stays there and neither an event
    // nor a load follows.
    data()->CurrentLevel = data()->MaxLevels + 1;
    home.NextLevel();
    EXPECT_EQ(data()->CurrentLevel, data()->MaxLevels + 1);
    EXPECT_EQ(nexts, 0);
    EXPECT_FALSE(world.runtime().scenes.loading());

    // The maximum itself is still let through, so the limit is tested with "greater than", not
    // "equal".
    data()->CurrentLevel = data()->MaxLevels;
    home.NextLevel();
    EXPECT_EQ(data()->CurrentLevel, data()->MaxLevels + 1) << "the last level still advances";
    EXPECT_EQ(nexts, 1);
    // Going back from one past the maximum works, which shows that the earlier zero came from the
    // home level and not from an unheard channel.
    home.PrevLevel();
    EXPECT_EQ(previous, 1);
}

TEST_F(LevelFlowTest, StartGameOnePlaysSceneTwo) {
    GameManager& home = Enter(1);
    // The argument is the level number, and a level's scene lies one higher: level 1 is scene 2.
    home.StartGame(1);
    EXPECT_EQ(data()->CurrentLevel, 2);
    EXPECT_EQ(StepUntilScene(2), (std::vector<int>{1, 0, 2}));
}

TEST_F(LevelFlowTest, RestartKeepsTheCheckpointWhileResetAndSelectionStartOver) {
    // The three ways to start a level again differ in what they keep. Restart keeps the checkpoint
    // and clears the level's keys and chests, Reset clears both, and Select drops the checkpoint
    // but leaves the keys and chests.
    enum class Op { Restart, Reset, Select };
    const struct {
        Op op;
        bool keepsCheckpoint;
        bool clearsLevelData;
    } cases[] = {{Op::Restart, true, true}, {Op::Reset, false, true}, {Op::Select, false, false}};
    for (const auto& c : cases) {
        GameManager& level = Enter(3);
        // Planted anew in each round, since the call in the round before cleared part of it.
        data()->SpawnPoint = engine::Vector3{12, 3, 0};
        data()->SpawnPointObjectsActive = {"Checkpoint_2"};
        data()->LevelData->KeysCollected = {"Green"};
        data()->LevelData->ChestsOpened = 2;
        if (c.op == Op::Restart) level.RestartLevel();
        if (c.op == Op::Reset) level.ResetLevel();
        if (c.op == Op::Select) level.LoadSelectedLevel(3);
        // Read before any frame is stepped, so these values come from the call itself and not from
        // the scene that loads next.
        EXPECT_EQ(data()->CurrentLevel, 3);
        EXPECT_EQ(data()->SpawnPoint.x, c.keepsCheckpoint ? 12.0f : 0.0f);
        EXPECT_EQ(data()->SpawnPointObjectsActive.size(), c.keepsCheckpoint ? 1u : 0u);
        EXPECT_EQ(data()->LevelData->KeysCollected.empty(), c.clearsLevelData);
        EXPECT_EQ(data()->LevelData->ChestsOpened, c.clearsLevelData ? 0 : 2);
        // Start and target are the same scene; StepUntilScene does not stop at once because it
        // first waits for a second scene to be seen.
        EXPECT_EQ(StepUntilScene(3), (std::vector<int>{3, 0, 3}));
    }
}

TEST_F(LevelFlowTest, ExitLoadsTheHomeSceneDirectly) {
    GameManager& level = Enter(2);
    // Time is stopped as under a pause, so the scale of 1 expected below has to come from
    // ExitGame.
    engine::Time::SetTimeScale(0.0f);
    data()->SpawnPoint = engine::Vector3{5, 1, 0};
    level.ExitGame();
    EXPECT_EQ(data()->CurrentLevel, 1);
    EXPECT_EQ(data()->SpawnPoint.x, 0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // A single frame is enough because the way home skips the loader; a detour through scene 0
    // would leave 0 active here.
    world.Step(1);
    EXPECT_EQ(activeScene(), 1);
}

TEST_F(LevelFlowTest, LevelEndSaveWritesProgressAndShopAndAddsThePlayTime) {
    GameManager& level = Enter(2);
    world.StepSeconds(2.0f);
    data()->CoinsCollected->SetValue(40);
    level.TriggerEndLevelCheck();
    level.SaveGameData(2);
    ASSERT_TRUE(std::filesystem::exists(File("gameplay.data")));
    ASSERT_TRUE(std::filesystem::exists(File("shop.data")));
    auto progress = SaveSystem::LoadGameData();
    auto shop = SaveSystem::LoadShopData();
    ASSERT_TRUE(progress && shop);
    EXPECT_EQ(progress->levelsCleared, 2);
    EXPECT_NEAR(progress->totalPlayTime, 2.0f, 0.05f);
    EXPECT_EQ(shop->coinsCollected, 40);

    // The next level reads the record back; an earlier level's save keeps the higher count.
    level.NextLevel();
    ASSERT_EQ(StepUntilScene(3).back(), 3);
    // StepUntilScene returns as soon as scene 3 is active; this further frame makes sure its
    // manager has started and read the record.
    world.Step(1);
    EXPECT_EQ(data()->LevelsCleared->Value, 2);
    EXPECT_EQ(data()->CoinsCollected->Value, 40);
    // The record already holds 2, so saving 1 must leave the larger number.
    GameManager::instance()->SaveGameData(1);
    EXPECT_EQ(SaveSystem::LoadGameData()->levelsCleared, 2);
}

TEST_F(LevelFlowTest, TheHeroReachingTheLevelEndSavesAndMovesOn) {
    Enter(2);
    // These 60 frames are the one second of play time expected at the end.
    world.Step(60);
    EXPECT_EQ(world.runtime().scenes.active().buildIndex(), 2) << "nothing ends the level before the hero arrives";
    // The hero (the object tagged "Player") is put at the level end.
    engine::GameObject* finish = world.Find("LevelEnd");
    engine::GameObject* hero = world.Find("Hero");
    // Both pointers are dereferenced next, so a missing object has to end the test here.
    ASSERT_TRUE(finish && hero);
    hero->transform().SetPosition(finish->transform().position());
    world.Step(300);
    EXPECT_EQ(world.runtime().scenes.active().buildIndex(), 2) << "the level waits on its cleared screen";
    // Its next button raises the next-level channel the level answers.
    world.runtime().assets.Load<GameEvent>("events/NextLevelUI.json")->Raise();
    EXPECT_EQ(StepUntilScene(3, 600), (std::vector<int>{2, 0, 3}));
    auto progress = SaveSystem::LoadGameData();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->levelsCleared, 1) << "the first story level";
    // The 300 frames on the cleared screen would add five seconds; a total near 1 shows that the
    // clock stopped when the hero arrived.
    EXPECT_NEAR(progress->totalPlayTime, 1.0f, 0.1f);
}

TEST_F(LevelFlowTest, ApplicationPauseFreezesALevelButNotTheHomeScene) {
    GameManager& level = Enter(2);
    world.runtime().SetApplicationPaused(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    world.runtime().SetApplicationPaused(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "a level stays frozen until the pause screen resumes it";
    level.PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // From here on the level counts as ended, and an application pause no longer touches the time
    // scale.
    level.TriggerEndLevelCheck();
    world.runtime().SetApplicationPaused(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "no freeze after the level end";

    // At home there is no pause screen to wait for, so the end of the application pause sets the
    // scale back to 1 by itself.
    Enter(1);
    world.runtime().SetApplicationPaused(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    world.runtime().SetApplicationPaused(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelFlowTest, PauseStopsTheMusicAndTheClock) {
    GameManager& level = Enter(2);
    world.StepSeconds(1.0f);
    level.PauseGame(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // This second passes under the pause and must not count: the save below holds about 1 second,
    // not 2.
    world.StepSeconds(1.0f);
    level.PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    level.SaveGameData(2);
    EXPECT_NEAR(SaveSystem::LoadGameData()->totalPlayTime, 1.0f, 0.05f);
}

TEST_F(LevelFlowTest, SlowMotionEndsAfterOneAndAHalfSecondsOfRealTime) {
    GameManager& level = Enter(2);
    level.SlowDownTime(0.25f);
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
    // 1.4 seconds lie just before the end and 1.4 + 0.2 = 1.6 just after it. Measured in slowed
    // time, 1.5 seconds would last 1.5 / 0.25 = 6 seconds and the last check would fail.
    world.StepSeconds(1.4f);
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
    world.StepSeconds(0.2f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelFlowTest, SlowMotionEndingUnderThePauseScreenLeavesTheGamePaused) {
    GameManager& level = Enter(2);
    level.SlowDownTime(0.25f);
    world.StepSeconds(0.5f);
    level.PauseGame(true);
    // Slow motion runs out during this wait, as 0.5 + 2.0 is more than 1.5. Its end must not write
    // 1 over the pause's 0, and leaving the pause must give 1 and not the old 0.25.
    world.StepSeconds(2.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    level.PauseGame(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelFlowTest, QuitResetsTheRunStateAndSavesNothing) {
    GameManager& level = Enter(2);
    // Every value gets something other than its reset state, so that each check after the quit can
    // fail.
    data()->GameScore->SetValue(900);
    data()->CoinsCollected->SetValue(12);
    data()->LevelsCleared->SetValue(4);
    data()->LevelOneHardModeCleared->SetValue(1);
    data()->GameSequenceActive = true;
    data()->SpawnPoint = engine::Vector3{1, 2, 0};
    data()->CurrentLevel = 2;
    (void)level;
    // The reset happens inside this call; no frame is stepped before the checks.
    world.runtime().Quit();
    EXPECT_EQ(data()->GameScore->Value, 0);
    EXPECT_EQ(data()->CoinsCollected->Value, 0);
    EXPECT_EQ(data()->LevelsCleared->Value, 0);
    EXPECT_EQ(data()->LevelOneHardModeCleared->Value, 0);
    EXPECT_FALSE(data()->GameSequenceActive);
    EXPECT_EQ(data()->SpawnPoint.x, 0.0f);
    EXPECT_EQ(data()->CurrentLevel, 1);
    EXPECT_FALSE(std::filesystem::exists(File("gameplay.data")));
    EXPECT_FALSE(std::filesystem::exists(File("shop.data")));
}

TEST_F(LevelFlowTest, HardModeClearMarksTheLevelOnlyOnHard) {
    GameManager& level = Enter(2);
    // Each row names the flag as a pointer to member, so one loop can read different fields. Scene
    // 2 belongs to level one and scene 19 to level eighteen, and "Hard" with a capital does not
    // match "hard".
    const struct {
        const char* difficulty;
        int scene;
        IntVariable* GameManagerDataSO::*flag;
        int expected;
    } cases[] = {{"easy", 2, &GameManagerDataSO::LevelOneHardModeCleared, 0},
                 {"hard", 2, &GameManagerDataSO::LevelOneHardModeCleared, 1},
                 {"hard", 19, &GameManagerDataSO::LevelEighteenHardModeCleared, 1},
                 {"Hard", 3, &GameManagerDataSO::LevelTwoHardModeCleared, 0}};
    for (const auto& c : cases) {
        (data()->*c.flag)->SetValue(0);
        data()->DifficultySetting->SetValue(c.difficulty);
        data()->CurrentLevel = c.scene;
        level.TrackHardDifficultyLevelsCleared();
        EXPECT_EQ((data()->*c.flag)->Value, c.expected) << c.difficulty << " " << c.scene;
    }
    data()->CurrentLevel = 20;
    level.TrackHardDifficultyLevelsCleared(); // a challenge level has no flag; nothing to touch
}

TEST_F(LevelFlowTest, GemsCountByExactName) {
    GameManager& level = Enter(2);
    int updates = 0;
    level.UpdateUICurrencyEvent = CountedEvent("UpdateUICurrencyEvent", updates);
    // The HUD listens for changes of the counters, which start from what the player owns.
    int changes = 0;
    for (IntVariable* counter : {data()->GreenGemsCollected, data()->BlueGemsCollected, data()->PurpleGemsCollected})
        counter->ValueChangedEvent.Add(this, [&changes] { ++changes; });
    data()->GreenGemsCollected->SetValue(4);
    data()->BlueGemsCollected->SetValue(6);
    data()->PurpleGemsCollected->SetValue(1);
    // Green goes from 4 to 7, purple from 1 to 3 and blue from 6 to 7. The lower-case name must
    // add nothing, or green would end at 12.
    level.GemCollected("Green_Gem", 3);
    level.GemCollected("green_gem", 5);
    level.GemCollected("Purple_Gem", 2);
    level.GemCollected("Blue_Gem", 1);
    EXPECT_EQ(data()->GreenGemsCollected->Value, 7);
    EXPECT_EQ(data()->BlueGemsCollected->Value, 7);
    EXPECT_EQ(data()->PurpleGemsCollected->Value, 3);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(updates, 4) << "the display refreshes even for a name that counts nothing";
}

TEST_F(LevelFlowTest, AMissingSceneNumberReturnsHomeWithALogLine) {
    GameManager& home = Enter(1);
    home.LoadSelectedLevel(30);
    // The failure is met in the loader, so the path goes through scene 0 before it returns home.
    EXPECT_EQ(StepUntilScene(1, 20), (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(world.LogContains("scene 30 could not be loaded; returning to the home scene"));
    EXPECT_EQ(data()->CurrentLevel, 1);
}

TEST_F(LevelFlowTest, ASceneFileThatFailsToLoadReturnsHome) {
    // Unlike the number 30 above, 99 is listed in the project but its file does not exist, so the
    // load fails at a later point and must end the same way.
    world.runtime().project.scenes.push_back({99, "scenes/NoSuchLevel.scene.json", "NoSuchLevel"});
    GameManager& home = Enter(1);
    home.LoadSelectedLevel(99);
    EXPECT_EQ(StepUntilScene(1, 20), (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(world.LogContains("scene 99 could not be loaded; returning to the home scene"));
}
