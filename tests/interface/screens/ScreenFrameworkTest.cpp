/*
 * Drives the screen framework with small probe screens that write their enter and exit calls into
 * a shared journal, so that a test can compare the exact order of calls. ScreenWorld holds the
 * harness and the two event assets; its Build makes the canvas, puts the screens under it and
 * wakes the boot object last. Factory and controller are null until Build has run, so a test calls
 * it before anything else. Tests then launch screens through the controller or its state machine
 * and read back the journal, the current screen, the pause and resume counts, panel positions and
 * the log.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/CoreTypes.h"
#include "core/events/GameEvent.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Event.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "interface/screens/Bootstrap.h"
#include "interface/screens/InterfaceScreensTypes.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreenStateMachine.h"
#include "interface/screens/ScreensController.h"
#include "interface/screens/ScreensFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using ScreenManagement::ScreenBase;
using ScreenManagement::SlideAxis;

namespace {

// Points at the call list of the world built last and owns nothing. It is null outside a world,
// which is why the probes test it before they write.
std::vector<std::string>* journal = nullptr;

// A screen that slides one panel between x -400 (hidden) and 0 (shown) and notes its calls.
class ProbeScreen : public ScreenBase {
public:
    // May stay unset: Enter and Exit then only write to the journal, as in the ScreenBoot test,
    // whose screens have no panel.
    engine::Ref<engine::RectTransform> panel;
    // A pair of positions on one axis, not a point: the first number is the hidden x, the second
    // the shown x.
    engine::Vector2 panelPositions{-400.0f, 0.0f};

    // The note is written before the slide starts, so the journal gives the order of the calls and
    // says nothing about when a slide ends.
    void Enter() override {
        if (journal) journal->push_back("enter " + gameObject().name());
        if (panel) SlideIn(*panel, panelPositions, SlideAxis::X);
    }
    void Exit() override {
        if (journal) journal->push_back("exit " + gameObject().name());
        if (panel) SlideOut(*panel, panelPositions, SlideAxis::X);
    }
    using ScreenBase::FadeInAudioSource;
};
struct HomeScreen : ProbeScreen {
    // Same text as the name RegisterProbes gives this type; keep the two equal.
    static constexpr const char* kTypeName = "HomeScreen";
};
struct PauseScreen : ProbeScreen {};
// Notes whether it had woken when the boot event reached it.
struct ReadyScreen : ProbeScreen {
    static constexpr const char* kTypeName = "ReadyScreen";
    bool woke = false;
    bool readyAtBoot = false;
    // The base wakes first and the flag is set after it, so OnBoot sees true only when the whole
    // Awake has run before the boot event.
    void Awake() override {
        ProbeScreen::Awake();
        woke = true;
    }
    void OnBoot() { readyAtBoot = woke; }
};
struct WeaponInventoryScreen : ProbeScreen {};
struct GameLevelSelectScreen : ProbeScreen {};

// The framework's own types and these probes in place of the game's screens.
void RegisterProbes(engine::TypeRegistry& registry) {
    // These strings are the ones the tests pass to Enter, Exit and Get and expect in log messages,
    // so renaming one means changing the tables below as well.
    registry.Add<HomeScreen, ScreenBase>("HomeScreen");
    registry.Add<PauseScreen, ScreenBase>("PauseScreen");
    registry.Add<WeaponInventoryScreen, ScreenBase>("WeaponInventoryScreen");
    registry.Add<GameLevelSelectScreen, ScreenBase>("GameLevelSelectScreen");
    registry.Add<ReadyScreen, ScreenBase>("ReadyScreen").Method("OnBoot", &ReadyScreen::OnBoot);
}

engine::testing::HarnessOptions FrameworkOptions() {
    engine::testing::HarnessOptions options = interfacetest::Options();
    // Assigning the callback replaces the registration that the shared options bring along; the
    // rest of those options stays as it is.
    options.registerTypes = [](engine::TypeRegistry& registry) {
        RegisterCoreTypes(registry);
        RegisterScreenFrameworkTypes(registry);
        RegisterProbes(registry);
    };
    return options;
}

// A screens canvas with a home, a pause and an inventory screen, and a level-select screen that
// is switched off; booted like a scene boots it.
struct ScreenWorld {
    // Declared first because the event members below are created through it in their initialisers;
    // members are built in order of declaration.
    engine::testing::Harness harness{FrameworkOptions()};
    std::vector<std::string> calls;
    engine::GameObject* canvas = nullptr;
    ScreenManagement::ScreensFactory* factory = nullptr;
    ScreenManagement::ScreensController* controller = nullptr;
    GameEvent* pauseEvent = harness.runtime().assets.Create<GameEvent>("PauseGame");
    GameEvent* resumeEvent = harness.runtime().assets.Create<GameEvent>("ResumeGame");
    int pauses = 0;
    int resumes = 0;

    // A second world takes the journal over, and its destructor leaves it null instead of handing
    // it back. EnterAndExitTable works with this: the fixture's own world is never built there,
    // and each row records into a world of its own.
    ScreenWorld() { journal = &calls; }
    // The body runs before the members are destroyed, and calls goes before harness. A screen that
    // is called while the harness is torn down then finds a null journal and not a dead vector.
    ~ScreenWorld() { journal = nullptr; }

    // Needs the canvas, so Build makes that first. The object stays dormant until the screen has
    // its panel, and only then takes the wanted active state; with active false it is left
    // switched off under the canvas.
    template <class T> T* AddScreen(const char* name, bool active = true) {
        engine::GameObject& object = interfacetest::Dormant(harness, name, canvas);
        object.AddComponent<engine::RectTransform>();
        T* screen = object.AddComponent<T>();
        engine::GameObject& panelObject = harness.Create(std::string(name) + "Panel");
        panelObject.transform().SetParent(&object.transform(), false);
        screen->panel = panelObject.AddComponent<engine::RectTransform>();
        // Starts the panel at the hidden position, so that the first slide in has a distance to
        // cover.
        screen->panel->SetAnchoredPosition({-400.0f, 0.0f});
        object.SetActive(active);
        return screen;
    }

    // The order matters: canvas with factory and controller, then screens, then listeners, then
    // the boot. Call it once per world, since a second call would add another listener to each
    // event and count each raise twice. Without screens the boot still runs, but over an empty
    // canvas.
    void Build(bool withScreens = true, bool initializeHomeScreen = false) {
        canvas = &interfacetest::Dormant(harness, "ScreensCanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        factory = canvas->AddComponent<ScreenManagement::ScreensFactory>();
        factory->canvas = canvas;
        controller = canvas->AddComponent<ScreenManagement::ScreensController>();
        controller->initializeHomeScreen = initializeHomeScreen;
        controller->PauseGameEvent = pauseEvent;
        controller->ResumeGameEvent = resumeEvent;
        canvas->SetActive(true);
        if (withScreens) {
            AddScreen<HomeScreen>("Home");
            AddScreen<PauseScreen>("Pause");
            AddScreen<WeaponInventoryScreen>("Inventory");
            // Its type is registered but its object is off, which gives the tests a known screen
            // that cannot be entered.
            AddScreen<GameLevelSelectScreen>("LevelSelect", false);
        }
        Listen(pauseEvent, pauses);
        Listen(resumeEvent, resumes);
        // The boot is wired while dormant and woken last, when the screens it has to find are
        // already in place.
        engine::GameObject& boot = interfacetest::Dormant(harness, "Bootstrap");
        auto* bootstrap = boot.AddComponent<ScreenManagement::Bootstrap>();
        bootstrap->screensFactory = factory;
        bootstrap->screensController = controller;
        boot.SetActive(true);
    }

    // Counts raises of the event itself, whoever raises it: the controller or a test. The counter
    // is captured by reference, so it must live as long as the listener; the callers pass members
    // of the world.
    void Listen(GameEvent* event, int& count) {
        engine::GameObject& object = interfacetest::Dormant(harness, "Listener");
        auto* listener = object.AddComponent<GameEventListener>();
        listener->Event = event;
        listener->Response.AddListener(this, [&count] { ++count; });
        object.SetActive(true);
    }

    // Dereferences the controller and its machine unchecked, so it may be used only after Build.
    ScreenManagement::IScreenStateMachine& machine() { return *controller->screenStateMachine(); }
    // Goes from the interface to the concrete machine, and from its state to the screen, by
    // dynamic_cast. If either cast gives null the answer is "none", the same as when no screen is
    // current.
    std::string current() {
        auto* state = dynamic_cast<ScreenManagement::ScreenStateMachine*>(controller->screenStateMachine());
        auto* screen = state ? dynamic_cast<ScreenBase*>(state->currentScreen()) : nullptr;
        return screen ? screen->gameObject().name() : "none";
    }
};

// Deriving from ScreenWorld gives each test a new world and lets it use the members directly.
// Build is left to the test, because its arguments differ.
struct ScreenFramework : ::testing::Test, ScreenWorld {};

} // namespace

TEST_F(ScreenFramework, EnterAndExitTable) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, const char*>> steps; // enter (true) or exit, and the type
        // The whole journal in order, so an extra call fails a row just as a lost one does.
        std::vector<std::string> calls;
        const char* current;
        // Null when the row expects no message; the log is then not looked at.
        const char* logged;
    };
    // The second row enters home and then pause: home has to leave before pause arrives, which
    // gives enter, exit, enter. In the last row the lookup fails before the current screen is
    // touched, so no "exit Home" appears and home stays current.
    const std::vector<Case> cases = {
        {"first enter", {{true, "HomeScreen"}}, {"enter Home"}, "Home", nullptr},
        {"the current one leaves first",
         {{true, "HomeScreen"}, {true, "PauseScreen"}},
         {"enter Home", "exit Home", "enter Pause"},
         "Pause",
         nullptr},
        {"entering the current one again",
         {{true, "HomeScreen"}, {true, "HomeScreen"}},
         {"enter Home", "exit Home", "enter Home"},
         "Home",
         nullptr},
        {"exit leaves none whatever the type",
         {{true, "HomeScreen"}, {false, "PauseScreen"}},
         {"enter Home", "exit Home"},
         "none",
         nullptr},
        {"exit with none current", {{false, "HomeScreen"}}, {}, "none", nullptr},
        {"a screen switched off at boot is not registered; the old one stays",
         {{true, "HomeScreen"}, {true, "GameLevelSelectScreen"}},
         {"enter Home"},
         "Home",
         "The screen with type: GameLevelSelectScreen is not presented in screens dictionary. Make sure you "
         "added the screen with this type to the screens collection "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so that neither the current screen nor the journal or the log
        // carries over from the row before.
        ScreenWorld world;
        world.Build();
        for (const auto& [enter, type] : c.steps) {
            if (enter)
                world.machine().Enter(type);
            else
                world.machine().Exit(type);
        }
        EXPECT_EQ(world.calls, c.calls);
        EXPECT_EQ(world.current(), c.current);
        if (c.logged) {
            EXPECT_TRUE(world.harness.LogContains(c.logged));
        }
    }
}

TEST_F(ScreenFramework, FactoryMessagesBeforeInitialisationAndForUnknownTypes) {
    // The boot runs here too, but with no screens to register the factory is expected to answer as
    // if it had not been initialised.
    Build(false);
    try {
        factory->Get("HomeScreen");
        FAIL() << "no screens were registered";
    } catch (const std::logic_error& error) {
        // std::invalid_argument, the error for an unknown type, derives from std::logic_error and
        // would land in this handler as well. The text is what tells the two apart.
        EXPECT_STREQ(error.what(), "You are trying to access method before initialization. Call Initialize() method "
                                   "before accessing it.");
    }
    // The same lookup through the state machine must come back as false; an exception that escaped
    // would fail the test.
    EXPECT_FALSE(machine().Enter("HomeScreen"));

    // This world has screens, so the factory is initialised and an unknown type gives the other
    // error.
    ScreenWorld other;
    other.Build();
    EXPECT_NO_THROW(other.factory->Get<HomeScreen>());
    EXPECT_THROW(other.factory->Get("CreditsScreen"), std::invalid_argument);
}

TEST_F(ScreenFramework, LaunchOperations) {
    Build();
    controller->LaunchGameModeSelectScreen(true); // the press: nothing
    controller->LaunchCreditsScreen();            // not in this scene: logged, nothing changes
    EXPECT_TRUE(harness.LogContains("The screen with type: CreditsScreen is not presented"));
    EXPECT_TRUE(calls.empty());

    controller->LaunchHomeScreen();
    controller->LaunchPauseScreen();
    controller->LaunchPauseScreen(); // already paused: no second pause
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(controller->gamePaused());

    // The events are counted after both calls: going home and then leaving the pause must give
    // exactly one resume together.
    controller->LaunchHomeScreen();
    controller->ExitPauseScreen(); // another screen is current: it leaves all the same
    EXPECT_EQ(current(), "none");
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(controller->gamePaused());

    // The count goes from 1 to 3, one for each launch. The inventory raises the pause event
    // without setting the controller's paused flag, so the flag cannot hold back the second raise.
    controller->LaunchWeaponInventoryScreen();
    controller->LaunchWeaponInventoryScreen();
    EXPECT_EQ(pauses, 3); // every inventory launch pauses
    EXPECT_FALSE(controller->gamePaused());
    EXPECT_EQ(current(), "Inventory");
}

TEST_F(ScreenFramework, APauseAfterTheInventoryPausesAgain) {
    Build();
    // The pauses add up as 1 for the pause screen, 2 for the inventory and 3 for the second pause
    // screen. If the flag of the first launch were still set at the end, the last launch would
    // raise nothing and the count would stop at 2.
    controller->LaunchPauseScreen();
    controller->LaunchWeaponInventoryScreen(); // replaces the pause screen, pauses again
    resumeEvent->Raise();                      // the inventory closes and resumes the game
    controller->LaunchPauseScreen();
    EXPECT_EQ(pauses, 3);
    EXPECT_TRUE(controller->gamePaused());
}

TEST_F(ScreenFramework, TheMenuKeyOpensAndClosesOnlyThePauseScreen) {
    Build();
    // The first two presses raise each event once and leave no screen. The pause count is read
    // again at the end, still 1, to show that the third press raised nothing.
    controller->TogglePauseScreen();
    EXPECT_EQ(current(), "Pause");
    controller->TogglePauseScreen();
    EXPECT_EQ(current(), "none");
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    controller->LaunchHomeScreen();
    controller->TogglePauseScreen(); // another screen is up: the key does nothing
    EXPECT_EQ(current(), "Home");
    EXPECT_EQ(pauses, 1);
}

TEST_F(ScreenFramework, APauseScreenTheSceneLacksPausesNothing) {
    // The pause event may go out only when its screen was really entered; otherwise the game would
    // stop with no screen up to resume it from.
    Build(false);
    controller->LaunchPauseScreen();
    controller->LaunchWeaponInventoryScreen();
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(controller->gamePaused());
}

TEST_F(ScreenFramework, HomeScreenEnteredBeforeTheFirstFrameWhenAsked) {
    // The boot has already woken inside Build, yet home must not be entered until the first step.
    // The full comparison after that step also catches a second entry.
    Build(true, true);
    EXPECT_TRUE(calls.empty());
    harness.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"enter Home"});
}

TEST_F(ScreenFramework, SlidesFinishOnRealTimeWhileThePauseHoldsGameTime) {
    Build();
    auto* home = harness.Find<HomeScreen>("Home");
    // A scale of zero stops game time, so a slide that counted scaled time would never leave -400.
    engine::Time::SetTimeScale(0.0f);
    controller->LaunchHomeScreen();
    // In spite of its name easeInSpeed serves as a duration in seconds. At 0.57 s the wait is 0.62
    // s; the extra 0.05 s covers the last partial frame. The panel must then stand exactly on its
    // target.
    harness.StepSeconds(home->easeInSpeed + 0.05f);
    EXPECT_FLOAT_EQ(home->panel->anchoredPosition().x, 0.0f);
    controller->LaunchPauseScreen(); // home leaves (0.42 s) while the pause arrives (0.57 s)
    // The same wait is longer than the 0.42 s exit too, so both slides are over when the positions
    // are read.
    harness.StepSeconds(home->easeInSpeed + 0.05f);
    EXPECT_FLOAT_EQ(home->panel->anchoredPosition().x, -400.0f);
    EXPECT_FLOAT_EQ(harness.Find<PauseScreen>("Pause")->panel->anchoredPosition().x, 0.0f);
    // The scale is set through a static call, so it is put back for the tests that follow. The
    // checks above are EXPECTs, which do not return early, so a failed one still gets here.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScreenFramework, AudioFadesAreClampedAndANewerFadeReplacesTheOlder) {
    Build();
    auto* home = harness.Find<HomeScreen>("Home");
    auto* pause = harness.Find<PauseScreen>("Pause");
    auto* source = harness.Create("Music").AddComponent<engine::AudioSource>();

    // A fade-out to 0 ends silent.
    home->FadeOutAudioSource(source, 0.3f, 0.0f);
    harness.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);

    // Another screen's fade-out is under way when a fade-in starts: the volume only rises from
    // then on, and the fade toward 5 stops at 1 instead of running for ever.
    source->SetVolume(1.0f);
    // Home starts this fade and pause starts the next one on the same source. The newer fade must
    // therefore replace the older by source, not by the screen that started it.
    home->FadeOutAudioSource(source, 0.05f, 0.0f);
    harness.StepSeconds(0.3f);
    pause->FadeInAudioSource(source, 0.1f, 5.0f);
    float last = source->volume();
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        // If the older fade still ran, the two would pull against each other and the volume would
        // drop in some frame. ASSERT ends the test at the first such frame instead of reporting up
        // to 120 of them.
        ASSERT_GE(source->volume(), last) << "frame " << frame;
        last = source->volume();
    }
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // Sets the volume by hand as a probe: a fade still alive would move it away from 0.5 within
    // the next half second.
    source->SetVolume(0.5f);
    harness.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f); // no fade runs any more

    // A fade-in to a volume the source already has changes nothing.
    pause->FadeInAudioSource(source, 0.1f, 0.4f);
    // The target 0.4 lies below the present 0.5, and a fade-in must not lower the volume to reach
    // it.
    harness.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}

// The boot event finds its screens ready however the canvas comes into the scene: loaded with it
// (the boot wakes last) or switched on later with the boot on the canvas itself, ahead of the
// screens under it (the boot then waits for the first frame). The home screen follows the boot.
TEST(ScreenBoot, TheBootEventFindsItsScreensReady) {
    // Built by hand instead of through ScreenWorld, because here the boot sits on the canvas
    // itself and not on an object of its own.
    engine::testing::Harness harness{FrameworkOptions()};
    engine::GameObject& canvas = interfacetest::Dormant(harness, "Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto* factory = canvas.AddComponent<ScreenManagement::ScreensFactory>();
    factory->canvas = &canvas;
    auto* controller = canvas.AddComponent<ScreenManagement::ScreensController>();
    controller->initializeHomeScreen = true;
    auto* bootstrap = canvas.AddComponent<ScreenManagement::Bootstrap>();
    bootstrap->screensFactory = factory;
    bootstrap->screensController = controller;
    engine::GameObject& screenObject = harness.Create("Ready");
    // Parented under the switched-off canvas before the screen component is added. On a free,
    // active object the screen could wake at once, and the test would no longer show who wakes
    // first.
    screenObject.transform().SetParent(&canvas.transform(), false);
    screenObject.AddComponent<engine::RectTransform>();
    auto* ready = screenObject.AddComponent<ReadyScreen>();
    engine::GameObject& homeObject = harness.Create("Home");
    homeObject.transform().SetParent(&canvas.transform(), false);
    homeObject.AddComponent<engine::RectTransform>();
    homeObject.AddComponent<HomeScreen>();
    std::vector<std::string> calls;
    journal = &calls;
    // Writes into the same list as the probes, so a single comparison shows that the boot came
    // before the home screen was entered.
    bootstrap->OnBootEvent.AddListener(ready, [ready, &calls] {
        ready->OnBoot();
        calls.push_back("boot");
    });
    canvas.SetActive(true);
    harness.Step();
    // The local list is destroyed before the harness, so the journal must let go of it before the
    // test ends.
    journal = nullptr;
    EXPECT_TRUE(ready->readyAtBoot);
    EXPECT_EQ(calls, (std::vector<std::string>{"boot", "enter Home"}));
}

// Every launch the scene binds to the controller is checked at boot against the canvas.
TEST_F(ScreenFramework, BootNamesLaunchesThatCannotReachAScreen) {
    Build();
    engine::GameObject& buttons = interfacetest::Dormant(harness, "Buttons");
    auto* button = buttons.AddComponent<engine::Button>();
    const engine::TypeInfo* type = harness.runtime().types.Of<ScreenManagement::ScreensController>();
    // One launch for each outcome: a screen that is there, one that is there but switched off, and
    // one with no probe type at all.
    for (const char* launch : {"LaunchPauseScreen", "LaunchGameLevelSelectScreen", "LaunchShopScreen"}) {
        // Wires the button the way scene data does, by target and reflected method instead of a
        // lambda, so that the boot check can read the name of the launch.
        engine::PersistentCall call;
        call.target = controller;
        for (const engine::MethodInfo& method : type->methods) {
            if (method.name == launch) call.method = &method;
        }
        ASSERT_NE(call.method, nullptr) << launch;
        button->onClick.AddPersistentCall(call);
    }
    controller->initializeHomeScreen = true;
    // Drops whatever the factory holds from the boot inside Build, so that the second Boot below
    // judges the canvas as it stands now.
    factory->screens.clear();
    // Child 0 is home because Build adds it first; another order there would switch off a
    // different screen here.
    canvas->transform().children()[0]->gameObject().SetActive(false); // the home screen is off
    buttons.SetActive(true);
    harness.Find<ScreenManagement::Bootstrap>("Bootstrap")->Boot();
    EXPECT_TRUE(harness.LogContains("Bootstrap on 'Bootstrap': initializeHomeScreen launches HomeScreen, which the "
                                    "screens canvas 'ScreensCanvas' does not hold (or holds switched off)"));
    EXPECT_TRUE(harness.LogContains("'Buttons' (Button.onClick) launches GameLevelSelectScreen, which the screens "
                                    "canvas 'ScreensCanvas' does not hold"));
    // The pause screen is present and switched on, so naming it would be a false alarm.
    EXPECT_FALSE(harness.LogContains("launches PauseScreen"));
    EXPECT_TRUE(harness.LogContains("launches of screens not built yet do nothing: ShopScreen"));
}
