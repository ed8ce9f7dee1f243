#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/links/UrlOpener.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/GameService.h"
#include "engine/services/StandInGameService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "interface/intro/IntroController.h"
#include "interface/intro/IntroTextController.h"
#include "interface/screens/CreditsScreen.h"
#include "interface/screens/GameIntroScreen.h"
#include "interface/screens/HomeScreen.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"
#include "interface/services/GameServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using ScreenManagement::ScreenBase;

// The home scene as the game loads it, driven through the pointer as a player would.
class HomeScene : public ::testing::Test {
protected:
    engine::testing::Harness harness{interfacetest::Options()};
    GameManagerDataSO* gameData = nullptr;
    int exits = 0;

    void SetUp() override {
        interfacetest::FreshDataFolder(harness);
        gameData = harness.runtime().assets.Load<GameManagerDataSO>("data/GameManagerData.json");
        ASSERT_NE(gameData, nullptr);
    }

    void Load() {
        ASSERT_EQ(harness.LoadScene(1), "");
        harness.Step();
    }

    engine::StandInGameService& service() {
        return dynamic_cast<engine::StandInGameService&>(harness.runtime().GetModule<engine::GameService>()->backend());
    }
    engine::RecordingUrlBackend& links() {
        return dynamic_cast<engine::RecordingUrlBackend&>(harness.runtime().GetModule<engine::UrlOpener>()->backend());
    }

    std::string Current() {
        auto* controller = harness.Find<ScreenManagement::ScreensController>("HomeScreens");
        auto* machine = dynamic_cast<ScreenManagement::ScreenStateMachine*>(controller->screenStateMachine());
        auto* screen = machine ? dynamic_cast<ScreenBase*>(machine->currentScreen()) : nullptr;
        return screen && screen->type() ? screen->type()->name : "none";
    }

    // Clicks where a player would: the centre of the named object; false when something else
    // (an overlay, or nothing) is under the pointer there.
    bool Click(const char* name) {
        engine::GameObject* object = harness.Find(name);
        return object && Click(*object);
    }
    bool Click(engine::GameObject& object) {
        auto* rect = object.GetComponent<engine::RectTransform>();
        if (!rect || !rect->canvas()) return false;
        auto& events = harness.runtime().GetModule<engine::UiModule>()->eventSystem();
        const engine::Vector2 at = rect->canvas()->CanvasToScreen(rect->CanvasRect().center());
        if (events.Raycast(at) != &rect->gameObject()) return false;
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        return true;
    }

    // Play, story mode, act 1 and its first level, each once its screen has arrived: the game's
    // first level opens with the intro.
    bool ClickToTheIntro() {
        for (const char* name : {"PlayButton", "StoryModeButton", "Act1Button", "LevelSlot1"}) {
            if (!Click(name)) return false;
            harness.StepSeconds(0.7f);
        }
        return true;
    }

    // Counts the intro's exits, whatever scene follows.
    void CountExits() {
        engine::GameObject& object = interfacetest::Dormant(harness, "ExitCounter");
        auto* listener = object.AddComponent<GameEventListener>();
        listener->Event = harness.runtime().assets.Load<GameEvent>("events/intro/IntroExit.json");
        listener->Response.AddListener(this, [this] { ++exits; });
        harness.runtime().scenes.DontDestroyOnLoad(object);
        object.SetActive(true);
    }

    void BootMenu() {
        Load();
        harness.StepSeconds(6.0f); // the start-up message shows and fades
    }
};

} // namespace

// A headless screenshot of the home screen: the menu is there once the start-up message has gone.
TEST_F(HomeScene, ScreenshotShowsTheMenu) {
    auto* render = harness.runtime().GetModule<engine::RenderModule>();
    render->SetTargetSize(1920, 1080);
    BootMenu();
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(render->SaveScreenshot((dir / "home-menu-1920x1080.png").string()), "");
    auto pixel = [&](const char* name) {
        auto* rect = harness.Find<engine::RectTransform>(name);
        const engine::Rect r = rect->canvas()->CanvasToPixels(rect->CanvasRect());
        return render->ReadPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height * 0.2f));
    };
    // The gold play button, the red title banner and a blue round button, no longer under the
    // black start-up overlay.
    const engine::Color play = pixel("PlayButton");
    EXPECT_GT(play.r, 0.8f);
    EXPECT_GT(play.g, 0.5f);
    EXPECT_LT(play.b, 0.45f);
    const engine::Color logo = pixel("GameLogo");
    EXPECT_GT(logo.r, 0.45f);
    EXPECT_LT(logo.g, 0.4f);
    const engine::Color credits = pixel("CreditsButton");
    EXPECT_GT(credits.b, 0.6f);
    EXPECT_EQ(harness.Find<engine::Text>("VersionText")->text(), "v.0.9.0");
    EXPECT_EQ(Current(), "HomeScreen");
}

TEST_F(HomeScene, StartupMessageShowsOnceAndATapSkipsIt) {
    Load();
    auto* message = harness.Find<engine::Text>("StartupMessage");
    EXPECT_EQ(message->text(), "Welcome, hero. Tap anywhere to begin.");
    EXPECT_TRUE(gameData->StartupMessageDisplayed);
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(message->alpha(), 1.0f, 1e-3f);
    EXPECT_FALSE(Click("PlayButton")); // the overlay is over the menu
    EXPECT_TRUE(Click("StartupOverlay"));
    harness.StepSeconds(0.6f);
    EXPECT_NEAR(message->alpha(), 0.0f, 1e-3f);
    harness.StepSeconds(0.6f);
    EXPECT_TRUE(Click("UpdatesButton")); // the menu has booted
    harness.Step();
    EXPECT_EQ(Current(), "GameUpdatesScreen");

    // Back home in the same run: the plain message is not shown again.
    ASSERT_EQ(harness.LoadScene(1), "");
    harness.Step(2);
    EXPECT_FALSE(harness.Find<engine::Image>("StartupOverlay")->raycastTarget());
}

// With tips on a tip shows each visit; with no tip written the authored message shows instead.
TEST_F(HomeScene, TipsOrTheAuthoredMessageWhenThereAreNone) {
    gameData->ShowGameTipsOnStartupMessage = true;
    Load();
    auto* message = harness.Find<engine::Text>("StartupMessage");
    EXPECT_EQ(message->text().rfind("<color=#ffc000>Tip</color>: ", 0), 0u) << message->text();
    EXPECT_FALSE(gameData->StartupMessageDisplayed);

    harness.Find<ScreenManagement::HomeScreen>("HomeScreen")->gamePlayTips.clear();
    message->SetText("Authored");
    harness.Find<ScreenManagement::HomeScreen>("HomeScreen")->OnBootEvent();
    EXPECT_EQ(message->text(), "Authored");
}

// Every button of the home screen reaches its screen or action, and each screen's back button
// comes home.
TEST_F(HomeScene, EveryButtonReachesItsScreenOrActionAndBack) {
    BootMenu();
    struct Case {
        const char* button;
        const char* screen;
        const char* back;
    };
    for (const Case& c :
         {Case{"UpdatesButton", "GameUpdatesScreen", "GameUpdatesScreen"},
          Case{"CreditsButton", "CreditsScreen", "CreditsScreen"},
          Case{"RateButton", "ReviewGameScreen", "ReviewGameScreen"}, Case{"ShopButton", "ShopScreen", "ShopScreen"},
          Case{"SettingsButton", "SettingsScreen", "SettingsScreen"}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Click(c.button));
        harness.Step();
        EXPECT_EQ(Current(), c.screen);
        harness.StepSeconds(1.0f); // the back button becomes pressable when it has arrived
        engine::GameObject* back = nullptr;
        for (engine::Transform* child : harness.Find(c.back)->transform().children()) {
            if (child->gameObject().name() == "BackButton") back = &child->gameObject();
        }
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(Click(*back));
        harness.Step();
        EXPECT_EQ(Current(), "HomeScreen");
        harness.StepSeconds(3.0f); // the home panels slide back after their delay
    }

    // The game service's three buttons.
    GameServices::Find()->SignOutUser();
    harness.Step();
    auto* home = harness.Find<ScreenManagement::HomeScreen>("HomeScreen");
    EXPECT_FALSE(home->achievementsButton->activeSelf());
    EXPECT_EQ(harness.Find<engine::Text>("AuthenticationMessage")->text(), "Sign In Failed");
    ASSERT_TRUE(Click("SignInButton"));
    EXPECT_EQ(harness.Find<engine::Text>("AuthenticationMessage")->text(), "Authenticating...");
    harness.Step(2);
    EXPECT_EQ(harness.Find<engine::Text>("AuthenticationMessage")->text(), "Signed In");
    ASSERT_TRUE(Click("AchievementsButton"));
    ASSERT_TRUE(Click("LeaderboardsButton"));
    EXPECT_EQ(service().achievementsShown, 1);
    EXPECT_EQ(service().leaderboardsShown, 1);

    // The rating button opens nothing on a platform that is neither phone kind.
    ASSERT_TRUE(Click("RateButton"));
    harness.StepSeconds(1.0f);
    ASSERT_TRUE(Click("RatingButton"));
    EXPECT_TRUE(links().opened.empty());
}

// The credits roll on real time and, left mid-roll, put the roll back only once their texts are out;
// the ambience fades out on entry and back in on leaving, the newer fade winning.
TEST_F(HomeScene, CreditsRollAndReturn) {
    BootMenu();
    auto* credits = harness.Find<ScreenManagement::CreditsScreen>("CreditsScreen");
    engine::RectTransform* roll = credits->creditsTextPanel.Get();
    engine::GameObject* panel = credits->creditsPanel.Get();
    engine::Text* thanks = credits->creditsTextList.back().Get();
    auto* ambience = harness.Find<engine::AudioSource>("HomeMusic");
    const float start = credits->creditsPanelStartPoint;
    ASSERT_TRUE(Click("CreditsButton"));
    harness.StepSeconds(0.25f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_LT(ambience->volume(), 0.6f); // fading out
    harness.StepSeconds(10.0f);
    EXPECT_GT(roll->anchoredPosition().y, start + 100.0f);
    EXPECT_NEAR(ambience->volume(), 0.0f, 1e-4f);

    harness.Find<ScreenManagement::ScreensController>("HomeScreens")->LaunchHomeScreen();
    EXPECT_GT(roll->anchoredPosition().y, start + 100.0f); // not until the texts have faded
    harness.Step(3);
    EXPECT_FLOAT_EQ(roll->anchoredPosition().y, start);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_NEAR(thanks->alpha(), 1.0f, 1e-4f);
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(ambience->volume(), 0.2f, 1e-4f); // the fade-in replaced the fade-out

    // No text to fade: the roll goes back at once.
    credits->Enter();
    harness.StepSeconds(2.0f);
    credits->creditsTextList.clear();
    credits->Exit();
    EXPECT_FLOAT_EQ(roll->anchoredPosition().y, start);
}

// Played through, the intro travels to its end, shows its final caption and leads out once.
TEST_F(HomeScene, IntroPlaysToItsEndAndExitsOnce) {
    BootMenu();
    CountExits();
    auto* intro = harness.Find<IntroController>("IntroController");
    auto* captions = harness.Find<engine::Text>("CaptionText");
    ASSERT_TRUE(ClickToTheIntro());
    EXPECT_EQ(Current(), "GameIntroScreen");
    EXPECT_TRUE(intro->moving());
    harness.StepSeconds(2.3f);
    EXPECT_EQ(captions->text(), "Long ago, the valley of Hollowmere lived in peace.");
    auto* render = harness.runtime().GetModule<engine::RenderModule>();
    const auto dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    ASSERT_EQ(render->SaveScreenshot((dir / "home-intro-caption.png").string()), "");
    harness.StepSeconds(36.0f);
    ASSERT_EQ(render->SaveScreenshot((dir / "home-intro-castle.png").string()), "");
    harness.StepSeconds(2.0f);
    EXPECT_FALSE(intro->moving());
    harness.StepSeconds(4.0f);
    EXPECT_EQ(captions->text(), "<color=#ffd866>The journey begins.</color>");
    EXPECT_EQ(exits, 0);
    harness.StepSeconds(6.0f);
    EXPECT_EQ(exits, 1);
    harness.StepSeconds(3.0f);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(harness.runtime().scenes.active().buildIndex(), 2);
}

// Skipped, even twice and while the final caption is due, the intro fades its music, covers the
// screen and raises its exit once, 1.5 s later.
TEST_F(HomeScene, SkipExitsExactlyOnce) {
    BootMenu();
    CountExits();
    ASSERT_TRUE(ClickToTheIntro());
    harness.StepSeconds(2.3f);
    ASSERT_TRUE(Click("SkipIntroButton"));
    harness.Find<ScreenManagement::GameIntroScreen>("GameIntroScreen")->SkipIntro();
    harness.Find<IntroTextController>("Captions")->PlayFinalText(); // the end arriving meanwhile
    harness.StepSeconds(1.4f);
    EXPECT_EQ(exits, 0);
    harness.StepSeconds(0.2f);
    EXPECT_EQ(exits, 1);
    harness.StepSeconds(15.0f);
    EXPECT_EQ(exits, 1);
}
