/*
 * Tests challenge mode as a player meets it: the run timer, the count of objects left, the three
 * time rewards, the level-cleared panel and an older level list. The fixture sets known limits and
 * rewards on the loaded data assets, then Build wires a HUD with a rewards processor and a
 * controller that share those assets. A run goes from StartChallengeTimer through stepped game
 * time and raised break counts to SaveChallengeTime, which settles the best time and the payment.
 * Values that the components read on waking, such as the current level or a saved best time, have
 * to be set before Build.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/MenuDataSO.h"
#include "core/data/UIManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/saves/GameDataController.h"
#include "core/saves/SaveSystem.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/challenge/ChallengeModeMenuController.h"
#include "interface/challenge/ChallengeModeRewardsProcessor.h"
#include "interface/challenge/ChallengeModeUIController.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Challenge level 1 (scene 20) with its HUD texts, the rewards' stopwatches and limits of 60, 90
// and 120 s paying 10 green, 5 blue and 3 purple gems; 10 objects to break.
struct ChallengeMode : ::testing::Test {
    // Comes first because the members below load their assets through it while they are being
    // initialised.
    engine::testing::Harness harness{interfacetest::Options()};
    GameManagerDataSO* data = Asset<GameManagerDataSO>("data/GameManagerData.json");
    UIManagerDataSO* ui = Asset<UIManagerDataSO>("data/UIManagerData.json");
    IntVariable* broken = Asset<IntVariable>("values/challenge/VialsBroken.json");
    engine::Sprite* lit = Asset<engine::Sprite>("sprites/menu.sheet.json#stopwatch_active");
    engine::GameObject* hud = nullptr;
    ChallengeModeRewardsProcessor* rewards = nullptr;
    ChallengeModeUIController* controller = nullptr;
    // Null until Build fills them, which ResetRewards has to allow for.
    std::array<engine::Image*, 3> watches{};
    BoolVariable* extraTime = harness.runtime().assets.Create<BoolVariable>("ExtraChallengeTimeForTest");
    int saves = 0;

    // Only asset values are set here. The HUD waits for Build, so a test can still change the
    // level or the saved time first.
    ChallengeMode() {
        interfacetest::FreshDataFolder(harness);
        data->TimeLimit1 = 60;
        data->TimeLimit2 = 90;
        data->TimeLimit3 = 120;
        data->GreenGemsRewardAmount = 10;
        data->BlueGemsRewardAmount = 5;
        data->PurpleGemsRewardAmount = 3;
        data->CurrentLevel = 20;
        ui->ChallengeLevel1TotalObjects = 10;
    }
    // The time scale is global and outlives the fixture, so a paused test must not leave it at 0
    // for the next one.
    ~ChallengeMode() override { engine::Time::SetTimeScale(1.0f); }

    template <class T> T* Asset(const std::string& path) { return harness.runtime().assets.Load<T>(path); }
    // Needs hud, so Build creates that first. As a child of the HUD the text is destroyed along
    // with it.
    engine::Text* AddText(const char* name) {
        engine::GameObject& object = harness.Create(name);
        object.transform().SetParent(&hud->transform(), false);
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<engine::Text>();
    }
    engine::Text* TextOf(const char* name) { return harness.Find<engine::Text>(name); }
    engine::Text* AddTextTo(engine::GameObject& parent) {
        engine::GameObject& object = harness.Create("Time");
        object.transform().SetParent(&parent.transform(), false);
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<engine::Text>();
    }

    // Everything is wired while the HUD is switched off, since its components wake on
    // SetActive(true) and look at their fields then. It can be called again once the old HUD and
    // save listener are destroyed.
    void Build() {
        hud = &interfacetest::Dormant(harness, "ChallengeHUD");
        hud->AddComponent<engine::RectTransform>();
        rewards = hud->AddComponent<ChallengeModeRewardsProcessor>();
        rewards->gameData = data;
        rewards->uiManagerData = ui;
        rewards->extraChallengeTime.Variable = extraTime;
        rewards->SaveGameDataEvent = Asset<GameEvent>("events/SaveGameData.json");
        for (std::size_t i = 0; i < watches.size(); ++i) {
            // Not parented to the HUD, so the images survive its destruction and ResetRewards can
            // still clear them between two builds.
            engine::GameObject& watch = harness.Create("StopWatch" + std::to_string(i));
            watch.AddComponent<engine::RectTransform>();
            watches[i] = watch.AddComponent<engine::Image>();
            rewards->stopWatches.emplace_back(watches[i]);
        }
        controller = hud->AddComponent<ChallengeModeUIController>();
        controller->gameData = data;
        controller->uiManagerData = ui;
        controller->rewardsProcessor = rewards;
        controller->extraChallengeTime.Variable = extraTime;
        controller->objectsBrokenIntData = broken;
        controller->timerText = AddText("Timer");
        controller->bestChallengeTimeText = AddText("BestTime");
        controller->objectsCollectedIndicatorText = AddText("ObjectsToBreak");
        controller->panelTitle = AddText("PanelTitle");
        controller->currentTimeField = AddText("CurrentTime");
        controller->bestTimeField = AddText("BestTimeField");
        for (const char* name : {"Limit1", "Limit2", "Limit3"}) controller->timeLimitFields.emplace_back(AddText(name));
        // Counts the save events. It is switched on only after its event and response are set, and
        // before the HUD wakes, so it would also hear a save raised on waking.
        engine::GameObject& listener = interfacetest::Dormant(harness, "SaveListener");
        auto* onSave = listener.AddComponent<GameEventListener>();
        onSave->Event = rewards->SaveGameDataEvent;
        onSave->Response.AddListener(this, [this] { ++saves; });
        listener.SetActive(true);
        hud->SetActive(true);
        harness.Step();
    }
    // A progress record holding `best` as level 1's best time.
    void SaveBestTime(int best) {
        // The bridge object exists to write the progress file; a best time of 0 stands for a level
        // not yet cleared.
        engine::GameObject& object = harness.Create("ProgressBridge");
        auto* bridge = object.AddComponent<GameDataController>();
        bridge->challengeModeLevelOneTime = IntReference(best);
        ASSERT_TRUE(SaveSystem::SaveGameData(*bridge));
    }
    // Runs from the easiest reward to the hardest, the reverse of the limits: reward one goes with
    // TimeLimit3 (120 s) and green gems, reward three with TimeLimit1 (60 s) and purple gems.
    std::array<bool, 3> Flags() const {
        return {data->ChallengeModeLevelOneRewardOne->Value, data->ChallengeModeLevelOneRewardTwo->Value,
                data->ChallengeModeLevelOneRewardThree->Value};
    }
    std::array<int, 3> Gems() const {
        return {data->GreenGemsCollected->Value, data->BlueGemsCollected->Value, data->PurpleGemsCollected->Value};
    }
    // In the same order as Flags, so one expected array can serve both.
    std::array<bool, 3> Lit() const {
        return {watches[0]->sprite() == lit, watches[1]->sprite() == lit, watches[2]->sprite() == lit};
    }
    // Clears flags, gems and stopwatches together: a flag left set would keep its gems from being
    // paid again and spoil the next row.
    void ResetRewards() {
        for (BoolVariable* flag : {data->ChallengeModeLevelOneRewardOne, data->ChallengeModeLevelOneRewardTwo,
                                   data->ChallengeModeLevelOneRewardThree})
            flag->Value = false;
        for (IntVariable* gems : {data->GreenGemsCollected, data->BlueGemsCollected, data->PurpleGemsCollected})
            gems->Value = 0;
        for (engine::Image* watch : watches) {
            // Null when this is called before the first Build.
            if (watch) watch->SetSprite(nullptr);
        }
    }
    // A whole run: the timer for `seconds` of game time and `objects` broken, then the level end.
    void Run(int seconds, int objects) {
        controller->StartChallengeTimer();
        // The timer shows 1 at the start and adds one after each full second. For 75 s the step is
        // 74.5 s, which gives 1 + 74 = 75, half a second away from the ticks on either side.
        harness.StepSeconds(static_cast<float>(seconds) - 0.5f);
        // Raised one at a time through SetValue, whose event is what the controller listens to.
        for (int i = 0; i < objects; ++i) broken->SetValue(broken->Value + 1);
        controller->SaveChallengeTime();
    }
};

} // namespace

TEST_F(ChallengeMode, RewardsFollowTheThreeLimits) {
    Build();
    struct Row {
        int time;
        bool extra;
        std::array<bool, 3> earned;
        std::array<int, 3> gems;
    };
    // Each limit is tried on its last paying second and one second later: 60 still earns all
    // three, 61 loses the purple reward. Extra time moves every limit by 10 s, so 70 earns all
    // three and 130 still earns the green one.
    const Row rows[] = {
        {45, false, {true, true, true}, {10, 5, 3}},    {60, false, {true, true, true}, {10, 5, 3}},
        {61, false, {true, true, false}, {10, 5, 0}},   {90, false, {true, true, false}, {10, 5, 0}},
        {91, false, {true, false, false}, {10, 0, 0}},  {120, false, {true, false, false}, {10, 0, 0}},
        {121, false, {false, false, false}, {0, 0, 0}}, {70, true, {true, true, true}, {10, 5, 3}},
        {130, true, {true, false, false}, {10, 0, 0}},  {131, true, {false, false, false}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.time) + (row.extra ? " s with extra time" : " s"));
        // Without this, rewards earned in an earlier row would stay flagged and pay nothing in
        // this one.
        ResetRewards();
        extraTime->Value = row.extra;
        const int savesBefore = saves;
        rewards->ProcessChallengeModeRewards(1, row.time);
        EXPECT_EQ(Flags(), row.earned);
        EXPECT_EQ(Gems(), row.gems);
        EXPECT_EQ(Lit(), row.earned);
        EXPECT_EQ(saves, savesBefore + 1) << "saved also when nothing was earned";
    }
    // The last row left extra time on, so the first limit is 60 + 10. A limit number that does not
    // exist gives 0, without the extra 10.
    EXPECT_EQ(rewards->GetTimeLimit(1), 70);
    EXPECT_EQ(rewards->GetTimeLimit(4), 0);
    rewards->ProcessChallengeModeRewards(6, 10); // no such level
    // One save for each of the ten rows; neither Build nor the unknown level 6 adds another.
    EXPECT_EQ(saves, static_cast<int>(std::size(rows)));
}

TEST_F(ChallengeMode, ARewardIsPaidOnceButItsStopwatchLightsEveryTime) {
    Build();
    ResetRewards();
    // 80 s is within 90 and 120 but not 60, so this pays green and blue. The 50 s run that follows
    // meets all three limits but may add only the 3 purple gems; paying again would make it 20 and
    // 10 for the others.
    rewards->ProcessChallengeModeRewards(1, 80);
    for (engine::Image* watch : watches) watch->SetSprite(nullptr);
    rewards->ProcessChallengeModeRewards(1, 50);
    EXPECT_EQ(Gems(), (std::array<int, 3>{10, 5, 3})) << "only the purple one is new";
    EXPECT_EQ(Lit(), (std::array<bool, 3>{true, true, true}));
    for (engine::Image* watch : watches) watch->SetSprite(nullptr);
    // No time is passed here: the stopwatches are lit again from the reward flags already set.
    rewards->CheckChallengeModeRewards(1);
    EXPECT_EQ(Lit(), (std::array<bool, 3>{true, true, true}));
}

TEST_F(ChallengeMode, TheTimerCountsGameTimeSoAPauseAddsNothing) {
    Build();
    controller->StartChallengeTimer();
    EXPECT_EQ(TextOf("Timer")->text(), "00:01") << "the first second shows at once";
    // Just over two seconds, so that the ticks at 1 s and 2 s have surely happened: 1 + 2 = 3.
    harness.StepSeconds(2.01f);
    EXPECT_EQ(controller->challengeTime(), 3);
    // With the scale at 0 game time stands still, so five stepped seconds bring no tick.
    engine::Time::SetTimeScale(0.0f);
    harness.StepSeconds(5.0f);
    EXPECT_EQ(controller->challengeTime(), 3);
    engine::Time::SetTimeScale(1.0f);
    controller->StartChallengeTimer(); // already running: no second schedule
    // A second schedule would add ticks of its own and take the count past 4.
    harness.StepSeconds(1.0f);
    EXPECT_EQ(controller->challengeTime(), 4);
    EXPECT_EQ(TextOf("Timer")->text(), "00:04");
    controller->StopChallengeTime();
    harness.StepSeconds(2.0f);
    EXPECT_EQ(controller->challengeTime(), 4);
}

// Plays one 75 s run per row against a different saved best. A run counts only with exactly 10
// objects broken, and only a strictly lower time replaces the best.
TEST_F(ChallengeMode, ACleanRunSavesANewBestOnlyWhenFaster) {
    struct Row {
        int saved, objects;
        int best;
        const char* bestText;
        const char* current;
        // Goes with a new best, not with the time alone: 75 s is within two limits, yet the rows
        // saved at 75 and 70 pay nothing.
        bool paid;
    };
    const Row rows[] = {
        {0, 10, 75, "--:--", "Current Time: 01:15", true},   // a first clear is always a best
        {80, 10, 75, "01:20", "Current Time: 01:15", true},  // faster
        {75, 10, 75, "01:15", "Current Time: 01:15", false}, // as fast is no new best
        {70, 10, 70, "01:10", "Current Time: 01:15", false}, // slower
        {0, 9, 0, "--:--", "Objective Failed!", false},      // too few broken
        {0, 11, 0, "--:--", "Objective Failed!", false},     // too many
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("saved " + std::to_string(row.saved) + ", objects " + std::to_string(row.objects));
        // From the second row on, the previous HUD and listener have to go first. The step lets
        // the destruction finish before Build makes objects with the same names, which tests look
        // up by name.
        if (hud) {
            harness.runtime().Destroy(hud);
            harness.runtime().Destroy(harness.Find("SaveListener"));
            harness.Step();
        }
        ResetRewards();
        SaveBestTime(row.saved);
        // The variable in memory is given the same time as the file, so the controller finds one
        // answer whichever it reads.
        data->ChallengeModeLevelOneTime->Value = row.saved;
        Build();
        EXPECT_EQ(controller->bestChallengeTimeText->text(), row.bestText);
        // The row before left up to 11 breaks counted, so a full 10 here shows that a new
        // controller starts its count over.
        EXPECT_EQ(controller->objectsCollectedIndicatorText->text(), "10");
        Run(75, row.objects);
        // Not held at zero: 11 breaks against 10 objects show as -1.
        EXPECT_EQ(controller->objectsCollectedIndicatorText->text(), std::to_string(10 - row.objects));
        EXPECT_EQ(data->ChallengeModeLevelOneTime->Value, row.best);
        EXPECT_EQ(data->GreenGemsCollected->Value > 0, row.paid);
        EXPECT_FALSE(controller->challengeTimerInProgress());
        controller->PopulateLevelClearedPanelData();
        EXPECT_EQ(controller->panelTitle->text(), "Challenge Mode Level 1");
        EXPECT_EQ(controller->currentTimeField->text(), row.current);
        // The best time field is shown only for a met objective; a failed run hides it.
        const bool met = row.objects == 10;
        EXPECT_EQ(controller->bestTimeField->gameObject().activeSelf(), met);
        if (met) {
            // The rows that meet the objective end with a best of either 75 or 70 s, so two texts
            // cover them.
            EXPECT_EQ(controller->bestTimeField->text(),
                      std::string("Best Time: ") + (row.best == 75 ? "01:15" : "01:10"));
        }
        // The panel lists the limits from the longest to the shortest, so field 0 shows TimeLimit3
        // and field 2 shows TimeLimit1.
        EXPECT_EQ(controller->timeLimitFields[0]->text(), "120''");
        EXPECT_EQ(controller->timeLimitFields[2]->text(), "60''");
    }
}

// Follows the number of listeners on the break counter: one while the HUD is on, none while it is
// off or destroyed. A listener left behind would be called on an object that no longer exists.
TEST_F(ChallengeMode, AControllerGoneOrSwitchedOffHearsNoMoreBreaks) {
    Build();
    EXPECT_EQ(broken->ValueSetEvent.Count(), 1u);
    hud->SetActive(false);
    EXPECT_EQ(broken->ValueSetEvent.Count(), 0u);
    hud->SetActive(true);
    broken->SetValue(1);
    // One break of 10 leaves 9, which shows that switching the HUD on again restored the listener.
    EXPECT_EQ(controller->objectsToBreak(), 9) << "switched on again mid-run, it counts again";
    harness.runtime().Destroy(hud);
    harness.Step();
    EXPECT_EQ(broken->ValueSetEvent.Count(), 0u);
    broken->SetValue(2); // would call the destroyed controller
}

TEST_F(ChallengeMode, AStoryLevelLeavesTheControllerAsleep) {
    // Set before Build, because the controller checks the level when it wakes. On a story level it
    // neither listens for breaks nor writes the best time.
    data->CurrentLevel = 2;
    Build();
    EXPECT_EQ(broken->ValueSetEvent.Count(), 0u);
    EXPECT_EQ(TextOf("BestTime")->text(), "");
}

TEST_F(ChallengeMode, TheOlderLevelListOpensWhatTheChildrenAllow) {
    auto* menu = Asset<MenuDataSO>("data/MenuData.json");
    auto* kids = Asset<ListVariable>("values/progress/LevelFourKidsRescued.json");
    struct Row {
        int kids;
        bool demo;
        int open; // buttons 1.. shown open
    };
    // The last row repeats 45 children in demo mode: demo keeps the list at one open level however
    // many were rescued.
    const Row rows[] = {{9, false, 1}, {20, false, 3}, {45, false, 5}, {45, true, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.kids) + (row.demo ? " children, demo" : " children"));
        // All entries carry the same name, so levels open by the number of entries and not by
        // distinct names.
        kids->Value->assign(static_cast<std::size_t>(row.kids), "kid");
        data->DemoMode = row.demo;
        // Dormant until the buttons, numbers, diamonds and time fields of all five slots are in
        // place.
        engine::GameObject& object = interfacetest::Dormant(harness, "ChallengeList");
        auto* list = object.AddComponent<ChallengeModeMenuController>();
        list->menuData = menu;
        list->gameManagerData = data;
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& slot = harness.Create("Slot" + std::to_string(i));
            slot.AddComponent<engine::RectTransform>();
            auto* image = slot.AddComponent<engine::Image>();
            image->SetRaycastTarget(false);
            list->levelSelectButtons.emplace_back(slot.AddComponent<engine::Button>());
            // One image serves as button face, number and diamond, which is enough for a test that
            // looks only at the button's sprite.
            list->levelSelectNumbers.emplace_back(image);
            list->levelSelectDiamonds.emplace_back(image);
            list->levelSelectButtonsTimefield.emplace_back(AddTextTo(slot));
        }
        object.SetActive(true);
        list->PopulateChallengeLevels();
        int open = 1; // the first level is open as authored
        // A level counts as open when its button shows the active sprite. Example: 20 children
        // should turn on buttons 1 and 2, which with the first level makes 3.
        for (int i = 1; i < 5; ++i)
            open += list->levelSelectButtons[static_cast<std::size_t>(i)]
                                ->gameObject()
                                .GetComponent<engine::Image>()
                                ->sprite() == menu->LevelSelectButtonActive
                        ? 1
                        : 0;
        EXPECT_EQ(open, row.open);
        harness.runtime().Destroy(&object);
    }
    kids->Value->clear();
    data->DemoMode = false;
}
