#include "tests/interface/InterfaceWorld.h"

#include "core/data/ControlsDataSO.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/MobileControlsDataSO.h"
#include "core/events/GameBoolEvent.h"
#include "core/events/GameEvent.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/links/UrlOpener.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/services/GameService.h"
#include "engine/services/LocalGameService.h"
#include "engine/services/StandInGameService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "interface/screens/ReviewGameScreen.h"
#include "interface/services/AchievementsController.h"
#include "interface/services/AchievementsProcessor.h"
#include "interface/services/GameServices.h"
#include "interface/services/InitializeOnlineServices.h"
#include "interface/services/TargetPlatformController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The achievement components over the game's shared values, reporting to the headless stand-in.
struct AchievementWorld {
    // Has to stay the first member: the initializer of data already loads through it, and members
    // are built in declaration order.
    engine::testing::Harness harness{interfacetest::Options()};
    GameManagerDataSO* data = Asset<GameManagerDataSO>("data/GameManagerData.json");
    AchievementsController* controller = nullptr;
    AchievementsProcessor* processor = nullptr;
    GameServices* services = nullptr;
    // One entry for each logged-in event, in order: {true, false} means a sign-in followed by a
    // sign-out.
    std::vector<bool> loggedIn;

    template <class T> T* Asset(const std::string& path) { return harness.runtime().assets.Load<T>(path); }
    // Looks the backend up afresh on each call. The cast is to a reference, so it throws
    // std::bad_cast once a test has put another kind of backend in place.
    engine::StandInGameService& standIn() {
        return dynamic_cast<engine::StandInGameService&>(harness.runtime().GetModule<engine::GameService>()->backend());
    }

    // Leaves the world wired, activated and one frame old. With holdSignIn false that frame is
    // enough for the sign-in to be answered, so a test can report achievements straight away; with
    // true it stays unanswered until AnswerSignIn.
    explicit AchievementWorld(bool holdSignIn = false) {
        // Set before the services object is activated, so the hold is already in force when the
        // sign-in is requested.
        standIn().holdSignIn = holdSignIn;
        engine::GameObject& object = interfacetest::Dormant(harness, "Achievements");
        services = object.AddComponent<GameServices>();
        services->GameServiceLoggedInEvent = harness.runtime().assets.Create<GameBoolEvent>("LoggedIn");
        // The listener sits on its own object and goes live before the services do, otherwise the
        // first logged-in event could pass unheard.
        engine::GameObject& listen = interfacetest::Dormant(harness, "LoggedInListener");
        auto* listener = listen.AddComponent<GameBoolEventListener>();
        listener->Event = services->GameServiceLoggedInEvent;
        // Captures this, so the world has to stay at the address where it was built.
        listener->TriggerBool.AddListener(this, [this](bool value) { loggedIn.push_back(value); });
        listen.SetActive(true);
        controller = object.AddComponent<AchievementsController>();
        controller->gameManagerData = data;
        controller->itemsPurchased = Asset<ListVariable>("values/shop/ItemsPurchased.json");
        controller->secretAreaLocations = Asset<ListVariable>("values/progress/SecretAreaLocations.json");
        controller->difficultyMode = Asset<StringVariable>("values/options/GameDifficulty.json");
        controller->saveGameDataEvent = harness.runtime().assets.Create<GameEvent>("Save");
        // Three fresh, empty lists per act and three for chests. Cases may use indexes 0 to 2, and
        // totals are expected to add up across the lists.
        for (int i = 0; i < 3; ++i) {
            controller->actOneKidsRescued.push_back(
                harness.runtime().assets.Create<ListVariable>("one" + std::to_string(i)));
            controller->actTwoKidsRescued.push_back(
                harness.runtime().assets.Create<ListVariable>("two" + std::to_string(i)));
            controller->actThreeKidsRescued.push_back(
                harness.runtime().assets.Create<ListVariable>("three" + std::to_string(i)));
            controller->chests.push_back(harness.runtime().assets.Create<ListVariable>("chest" + std::to_string(i)));
        }
        processor = object.AddComponent<AchievementsProcessor>();
        processor->gameData = data;
        processor->gameScore = data->GameScore;
        // The same variable as the controller's, so a case that changes the difficulty through the
        // controller changes it for the processor too.
        processor->difficultyMode = controller->difficultyMode;
        // Switches the reference from its constant to the live score variable; both fields are
        // needed for later score changes to be seen.
        processor->gameScoreRef.UseConstant = false;
        processor->gameScoreRef.Variable = data->GameScore;
        // Activated only now, with the references of all three components filled in.
        object.SetActive(true);
        harness.Step();
    }

    // Adds count distinct names, starting again at entry0 on each call: a count of 3 gives entry0,
    // entry1 and entry2. Use it once per list, since a second call repeats the same names instead
    // of adding new ones.
    static void Fill(ListVariable* list, int count) {
        for (int i = 0; i < count; ++i) list->SetValue("entry" + std::to_string(i));
    }
};

} // namespace

// Each achievement from its condition, reported once through the service.
TEST(Achievements, UnlockFromTheirConditions) {
    // One row: act changes the world, and unlocked is the complete list expected afterwards, in
    // order. An empty list therefore asserts that nothing at all was reported.
    struct Case {
        const char* name;
        std::function<void(AchievementWorld&)> act;
        std::vector<std::string> unlocked;
    };
    const std::vector<Case> cases = {
        {"a score of exactly 50000 is not enough",
         [](AchievementWorld& w) { w.data->GameScore->ApplyChange(50000); },
         {}},
        {"50001 is", [](AchievementWorld& w) { w.data->GameScore->ApplyChange(50001); }, {"double_dragon"}},
        {"a score only set is not watched", [](AchievementWorld& w) { w.data->GameScore->SetValue(60000); }, {}},
        {"the first purchase",
         [](AchievementWorld& w) { w.controller->itemsPurchased->SetValue("dash"); },
         {"first_buy"}},
        {"every secret area",
         [](AchievementWorld& w) {
             // The total goes in before the list is filled. No Process method is called here, so
             // the change to the list itself must set off the check, at 2 of 2.
             w.data->TotalSecretAreas = 2;
             AchievementWorld::Fill(w.controller->secretAreaLocations, 2);
         },
         {"secret_hunter"}},
        {"every chest",
         [](AchievementWorld& w) {
             // The count is the sum over the lists: 1 + 0 + 3 reaches the total of 4, though no
             // single list does. Chests are checked by the explicit call.
             w.data->TotalChests = 4;
             AchievementWorld::Fill(w.controller->chests[0], 1);
             AchievementWorld::Fill(w.controller->chests[2], 3);
             w.controller->ProcessGameChests();
         },
         {"treasure_hunter"}},
        {"one chest short",
         [](AchievementWorld& w) {
             w.data->TotalChests = 4;
             // 3 of 4, so the same call reports nothing.
             AchievementWorld::Fill(w.controller->chests[1], 3);
             w.controller->ProcessGameChests();
         },
         {}},
        {"fifteen children of the second act",
         [](AchievementWorld& w) {
             // The current world picks which act's lists are counted; here the second act gives 10
             // + 5 = 15.
             w.data->CurrentWorld = 2;
             AchievementWorld::Fill(w.controller->actTwoKidsRescued[0], 10);
             AchievementWorld::Fill(w.controller->actTwoKidsRescued[1], 5);
             w.controller->ProcessChildrenAchievement();
         },
         {"righteous_heart"}},
        {"another world counts nothing",
         [](AchievementWorld& w) {
             // Fifteen children are on record for the first act, but world 4 selects none of the
             // three acts, so they don't count.
             w.data->CurrentWorld = 4;
             AchievementWorld::Fill(w.controller->actOneKidsRescued[0], 15);
             w.controller->ProcessChildrenAchievement();
         },
         {}},
        {"hard mode only when hard",
         [](AchievementWorld& w) {
             // Both ids go through the same method; the one sent on easy is dropped and is not
             // made up for when the difficulty turns hard.
             w.controller->difficultyMode->SetValue("easy");
             w.processor->ProcessingHardModeAchievements("hard_one");
             w.controller->difficultyMode->SetValue("hard");
             w.processor->ProcessingHardModeAchievements("hard_two");
         },
         {"hard_two"}},
        {"a boss by act name",
         [](AchievementWorld& w) {
             // An act name without a boss achievement is ignored, while act_2 is reported under
             // the id act_2_boss.
             w.processor->ProcessBossBattleAchievement("act_4");
             w.processor->ProcessBossBattleAchievement("act_2");
         },
         {"act_2_boss"}},
        {"every level cleared on hard",
         [](AchievementWorld& w) {
             // The cleared flags are added up and compared with MaxLevels: 1 + 1 = 2. Level
             // eighteen lies beyond the first two, which shows that the sum decides and not the
             // position of the levels.
             w.data->MaxLevels = 2;
             w.data->LevelOneHardModeCleared->Value = 1;
             w.data->LevelEighteenHardModeCleared->Value = 1;
             w.processor->ProcessHardModeClearedAchievement();
         },
         {"hard_mode_cleared"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, since unlocks, scores and list entries would otherwise carry
        // over into the next comparison.
        AchievementWorld world;
        c.act(world);
        EXPECT_EQ(world.standIn().unlocked, c.unlocked);
    }
}

// Covers both leaderboards: challenge times are multiplied by 1000 before posting, and the game
// score goes out unchanged. Posting the game score also closes the run, by moving it to the final
// score and resetting the running one.
TEST(Achievements, ScoresArePostedWithTheirUnits) {
    AchievementWorld world;
    world.processor->SubmitChallengeModeLeaderboardTime(3, 75);
    // Challenge 6 has no leaderboard: the expected list below holds just challenge_3, with 75
    // posted as 75000.
    world.processor->SubmitChallengeModeLeaderboardTime(6, 75);
    world.data->GameScore->SetValue(1234);
    int finalScoreSet = 0;
    // The counter's address serves as the listener's key. It is removed by that key before the
    // test ends, because the world outlives the counter and would keep a callback to a dead local.
    world.data->FinalGameScore->ValueSetEvent.Add(&finalScoreSet, [&] { ++finalScoreSet; });
    world.processor->SubmitScoreToLeaderBoard();
    world.data->FinalGameScore->ValueSetEvent.Remove(&finalScoreSet);
    using Score = std::pair<std::string, long long>;
    EXPECT_EQ(world.standIn().scores, (std::vector<Score>{{"challenge_3", 75000}, {"high_score", 1234}}));
    // The final score takes the 1234 with one set event, and the running score is back at 0. The
    // posted 1234 shows that the value was read before the reset.
    EXPECT_EQ(world.data->FinalGameScore->Value, 1234);
    EXPECT_EQ(finalScoreSet, 1);
    EXPECT_EQ(world.data->GameScore->Value, 0);
}

// Reports before the sign-in has answered are dropped; signing out really signs out.
TEST(Achievements, DroppedBeforeSignInAndAfterSignOut) {
    AchievementWorld world(true);
    // The constructor's frame ended without an answer, so this report is lost. It is not queued
    // either: the unlocked list further down holds defeat_yeti alone.
    world.processor->ProcessLevelOneCompletionAchievement();
    world.standIn().AnswerSignIn();
    // The answer becomes a logged-in event by the end of this frame; reports count from here on.
    world.harness.Step();
    EXPECT_EQ(world.loggedIn, std::vector<bool>{true});
    world.processor->ProcessDefeatYetiAchievement();
    world.services->SignOutUser();
    // Both spellings are checked, as callers may use either.
    EXPECT_FALSE(world.services->isAuthenticated());
    EXPECT_FALSE(world.services->IsAuthenticated());
    // Sent after the sign-out, so it must be missing from the list compared next.
    world.processor->ProcessDefeatDeathKnightAchievement();
    EXPECT_EQ(world.standIn().unlocked, std::vector<std::string>{"defeat_yeti"});
    EXPECT_EQ(world.loggedIn, (std::vector<bool>{true, false}));
}

// Through the local service the unlock is written to the data folder and found again by the next run.
TEST(Achievements, PersistAcrossARestart) {
    // Declared outside the block so that the path outlives the first run and can be handed to the
    // second.
    std::filesystem::path folder;
    {
        AchievementWorld world;
        folder = interfacetest::FreshDataFolder(world.harness);
        world.harness.runtime().GetModule<engine::GameService>()->SetBackend(
            std::make_unique<engine::LocalGameService>([folder] { return folder; }));
        // The constructor's sign-in went to the old backend; the new one needs its own, and a
        // frame to answer it, before a report is accepted.
        world.services->ManualAuthentication();
        world.harness.Step();
        world.processor->ProcessDefeatYetiAchievement();
        // Reported twice on purpose: the next run must still find a single entry.
        world.processor->ProcessDefeatYetiAchievement();
    }
    // A second service over the same folder plays the part of the next start. It shares no memory
    // with the first, whose world is already destroyed, so what it finds came from disk.
    engine::LocalGameService next([folder] { return folder; });
    next.SignIn({});
    ASSERT_EQ(next.achievements().size(), 1u);
    EXPECT_TRUE(next.achievements().at("defeat_yeti").unlocked);
}

// Applies each platform to a fresh controller and checks the control defaults, the platform flags
// and the web event, then that quitting clears the flags again. The object stays dormant
// throughout; Apply and OnApplicationQuit are called directly.
TEST(TargetPlatform, DefaultsAndFlagsByPlatform) {
    using engine::RuntimePlatform;
    // The first three fields are the input, the others the expected result. The testing switches
    // add flags without changing the controls: Windows with both on reports android and web, yet
    // keeps keyboard and gamepad.
    struct Case {
        RuntimePlatform platform;
        bool androidTesting, webTesting;
        bool keyboard;
        DefaultControlType controls;
        bool android, ios, web;
    };
    const Case cases[] = {
        {RuntimePlatform::LinuxPlayer, false, false, false, DefaultControlType::mobile, false, false, false},
        {RuntimePlatform::Android, false, false, false, DefaultControlType::mobile, true, false, false},
        {RuntimePlatform::IPhonePlayer, false, false, false, DefaultControlType::mobile, false, true, false},
        {RuntimePlatform::OSXPlayer, false, false, false, DefaultControlType::mobile, false, true, false},
        {RuntimePlatform::WebGLPlayer, false, false, true, DefaultControlType::gamepad, false, false, true},
        {RuntimePlatform::WindowsPlayer, false, false, true, DefaultControlType::gamepad, false, false, false},
        {RuntimePlatform::WindowsPlayer, true, true, true, DefaultControlType::gamepad, true, false, true},
    };
    for (const Case& c : cases) {
        // Prints the enum's number, so the two Windows rows show the same trace.
        SCOPED_TRACE(static_cast<int>(c.platform));
        engine::testing::Harness harness{interfacetest::Options()};
        auto& assets = harness.runtime().assets;
        engine::GameObject& object = interfacetest::Dormant(harness, "Platform");
        auto* platform = object.AddComponent<TargetPlatformController>();
        platform->controlsData = assets.Create<ControlsDataSO>("controls");
        // Starts from the opposite of what is expected, as does the keyboard flag below, so a
        // value that Apply leaves untouched fails the check.
        platform->controlsData->DefaultControlsType =
            c.controls == DefaultControlType::mobile ? DefaultControlType::gamepad : DefaultControlType::mobile;
        platform->mobileControlsData = assets.Create<MobileControlsDataSO>("mobile");
        platform->mobileControlsData->DisplayKeyboardControls = !c.keyboard;
        platform->IsAndroidPlatform = assets.Create<BoolVariable>("android");
        platform->IsIOSPlatform = assets.Create<BoolVariable>("ios");
        platform->ActivateWebElements = assets.Create<GameEvent>("web");
        platform->enableAndroidTesting = c.androidTesting;
        platform->enableWebGLTesting = c.webTesting;
        int web = 0;
        engine::GameObject& listen = interfacetest::Dormant(harness, "Web");
        auto* listener = listen.AddComponent<GameEventListener>();
        listener->Event = platform->ActivateWebElements;
        listener->Response.AddListener(&web, [&] { ++web; });
        listen.SetActive(true);
        // The platform is passed in rather than read from the machine, which lets one host run
        // every row.
        platform->Apply(c.platform);
        EXPECT_EQ(platform->mobileControlsData->DisplayKeyboardControls, c.keyboard);
        EXPECT_EQ(platform->controlsData->DefaultControlsType, c.controls);
        EXPECT_EQ(platform->IsAndroidPlatform->Value, c.android);
        EXPECT_EQ(platform->IsIOSPlatform->Value, c.ios);
        EXPECT_EQ(web, c.web ? 1 : 0);
        // Quitting must put the shared assets back: both platform flags and the keyboard display
        // end as false, whatever Apply had set.
        platform->OnApplicationQuit();
        EXPECT_FALSE(platform->IsAndroidPlatform->Value || platform->IsIOSPlatform->Value ||
                     platform->mobileControlsData->DisplayKeyboardControls);
    }
}

// The rating button opens the page of the platform the game runs on, or nothing.
TEST(ReviewGame, RatingOpensThePlatformsPage) {
    // With both flags set the Android page is expected alone, so that flag takes precedence; with
    // neither, the press opens nothing.
    struct Case {
        bool android, ios;
        std::vector<std::string> opened;
    };
    for (const Case& c : {Case{false, false, {}}, Case{true, true, {"https://example.org/a"}},
                          Case{false, true, {"https://example.org/i"}}}) {
        engine::testing::Harness harness{interfacetest::Options()};
        engine::GameObject& object = interfacetest::Dormant(harness, "Review");
        auto* screen = object.AddComponent<ScreenManagement::ReviewGameScreen>();
        screen->IsAndroidPlatform = harness.runtime().assets.Create<BoolVariable>("android");
        screen->IsIOSPlatform = harness.runtime().assets.Create<BoolVariable>("ios");
        // Flags, links and button are all in place before the object is activated, and a frame
        // passes before the press so that the screen can attach to the button.
        screen->IsAndroidPlatform->Value = c.android;
        screen->IsIOSPlatform->Value = c.ios;
        screen->androidPageLink = "https://example.org/a";
        screen->iosPageLink = "https://example.org/i";
        engine::GameObject& rate = harness.Create("Rate");
        rate.AddComponent<engine::RectTransform>();
        screen->ratingButtonElement = rate.AddComponent<engine::Button>();
        object.SetActive(true);
        harness.Step();
        screen->ratingButtonElement->Press();
        auto& links =
            dynamic_cast<engine::RecordingUrlBackend&>(harness.runtime().GetModule<engine::UrlOpener>()->backend());
        // Compares the whole record, so a second page opened by the same press would fail too.
        EXPECT_EQ(links.opened, c.opened);
    }
}

// The online services start with their environment; a failure is swallowed without the event.
TEST(OnlineServices, StartedOrSilentlyNot) {
    for (bool starts : {true, false}) {
        engine::testing::Harness harness{interfacetest::Options()};
        auto& standIn =
            dynamic_cast<engine::StandInGameService&>(harness.runtime().GetModule<engine::GameService>()->backend());
        // Decides the outcome of the start in advance, so it must be set before the object is
        // activated.
        standIn.onlineServicesResult = starts;
        engine::GameObject& object = interfacetest::Dormant(harness, "Online");
        auto* online = object.AddComponent<InitializeOnlineServices>();
        int activated = 0;
        online->OnlineServicesActivatedEvent.AddListener(&activated, [&] { ++activated; });
        object.SetActive(true);
        harness.Step(2);
        // Recorded in both rounds: the start is attempted with this environment even when it goes
        // on to fail, and just the event tells the outcomes apart.
        EXPECT_EQ(standIn.environmentStarted, "development");
        EXPECT_EQ(activated, starts ? 1 : 0);
    }
}

// After the game has been in the background, a sign-in lost meanwhile is noticed within a frame.
TEST(Achievements, ASignInLostInTheBackgroundIsNoticed) {
    AchievementWorld world;
    world.services->OnApplicationPause(false); // resuming watches nothing
    world.services->OnApplicationPause(true);
    // Still signed in, so watching adds no second true to the log.
    world.harness.Step(2);
    EXPECT_EQ(world.loggedIn, std::vector<bool>{true});
    // Goes straight to the backend, past GameServices, which therefore has to find out by itself.
    world.standIn().SignOut(); // lost outside the game
    world.harness.Step(2);
    EXPECT_EQ(world.loggedIn, (std::vector<bool>{true, false}));
    // More frames must not repeat the false.
    world.harness.Step(5);
    EXPECT_EQ(world.loggedIn.size(), 2u); // the watcher stopped
}
