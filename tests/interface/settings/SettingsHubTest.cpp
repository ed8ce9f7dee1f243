/*
 * Tests the settings hub and the keyboard and touch layout screens as single components on small
 * hand-made objects, without loading a scene. Each test wires a dormant object, activates it and
 * steps once so that start-up sees the finished setup, and the tests of entering and leaving then
 * call Enter and Exit directly. The checks cover locked buttons, fading while paused, the moment a
 * panel is hidden and the order of HUD changes and events.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/events/GameEvent.h"
#include "engine/Runtime.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/screens/EditKeyboardControlsScreen.h"
#include "interface/screens/EditMobileControlsScreen.h"
#include "interface/screens/SettingsScreen.h"

#include <gtest/gtest.h>

namespace {

using namespace ScreenManagement;

// Gives each button an object of its own, because the hub refers to its buttons by game object and
// not by component.
engine::Button* AddButton(engine::testing::Harness& harness, const char* name) {
    engine::GameObject& object = harness.Create(name);
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<engine::Button>();
}

TEST(SettingsHub, BossFightsLockTheCameraAndChallengesTheDifficulty) {
    const struct {
        bool boss, challenge, cameraOpen, difficultyOpen;
    } cases[] = {{false, false, true, true}, {true, false, false, true}, {false, true, true, false}};
    for (const auto& c : cases) {
        engine::testing::Harness harness{interfacetest::Options()};
        engine::GameObject& object = interfacetest::Dormant(harness, "Hub");
        auto* hub = object.AddComponent<SettingsScreen>();
        engine::Button* camera = AddButton(harness, "Camera");
        engine::Button* difficulty = AddButton(harness, "Difficulty");
        hub->cameraButton = &camera->gameObject();
        hub->difficultyButton = &difficulty->gameObject();
        // The flags are set while the hub is dormant, since the locks are expected after start-up
        // alone, with no call to Enter.
        hub->isBossFight = c.boss;
        hub->isChallengeMode = c.challenge;
        object.SetActive(true);
        harness.Step();
        EXPECT_EQ(camera->IsInteractable(), c.cameraOpen);
        EXPECT_EQ(difficulty->IsInteractable(), c.difficultyOpen);
    }
}

TEST(SettingsHub, ItsOverlayDimsOverAPausedLevel) {
    engine::testing::Harness harness{interfacetest::Options()};
    engine::GameObject& object = interfacetest::Dormant(harness, "Hub");
    object.AddComponent<engine::RectTransform>();
    auto* overlay = object.AddComponent<engine::Image>();
    overlay->SetAlpha(0.0f);
    auto* hub = object.AddComponent<SettingsScreen>();
    hub->backgroundOverlay = overlay;
    object.SetActive(true);
    harness.Step();
    engine::Time::SetTimeScale(0.0f);
    hub->Enter();
    harness.StepSeconds(0.6f);
    // Compared with the screen's own setting, so tuning the dimming does not break the test. With
    // the time scale at zero, a fade on game time would still be at 0 here.
    EXPECT_FLOAT_EQ(overlay->alpha(), hub->backgroundFadeAmount);
}

TEST(KeyboardLayoutScreen, ThePanelHidesOnlyOnceItHasSlidOut) {
    engine::testing::Harness harness{interfacetest::Options()};
    engine::GameObject& object = interfacetest::Dormant(harness, "Keyboard");
    auto* screen = object.AddComponent<EditKeyboardControlsScreen>();
    engine::GameObject& panel = harness.Create("KeyboardPanel");
    screen->keyboardPanel = &panel;
    screen->keyboardPanelTransform = panel.AddComponent<engine::RectTransform>();
    // The hidden position comes first and the shown one second: the panel ends at -300 after
    // leaving.
    screen->keyboardPanelPositions = {-300.0f, 0.0f};
    panel.SetActive(false);
    object.SetActive(true);
    harness.Step();
    screen->Enter();
    EXPECT_TRUE(panel.activeSelf());
    harness.StepSeconds(1.0f);
    screen->Exit();
    // One frame into the slide the panel must still be active, or it would vanish instead of
    // sliding out.
    harness.Step();
    EXPECT_TRUE(panel.activeSelf());
    // The slide's length in seconds plus a margin of 0.1, so the check does not fall on its last
    // frame.
    harness.StepSeconds(screen->easeOutSpeed + 0.1f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FLOAT_EQ(screen->keyboardPanelTransform->anchoredPosition().y, -300.0f);
}

TEST(TouchLayoutEditor, HidesTheHudAroundEditMode) {
    engine::testing::Harness harness{interfacetest::Options()};
    GameEvent* enter = harness.runtime().assets.Create<GameEvent>("MobileEditEnter");
    GameEvent* exit = harness.runtime().assets.Create<GameEvent>("MobileEditExit");
    std::string raised;
    engine::GameObject& object = interfacetest::Dormant(harness, "Editor");
    auto* screen = object.AddComponent<EditMobileControlsScreen>();
    engine::GameObject& hud = harness.Create("HUD");
    screen->gameHUD = &hud;
    screen->MobileEditEnterEvent = enter;
    screen->MobileEditExitEvent = exit;
    // Each event appends its mark and then + or - for whether the HUD is active at that very
    // moment, which exposes the order of the two actions.
    for (auto [event, mark] : {std::pair{enter, "in "}, std::pair{exit, "out"}}) {
        auto* listener = object.AddComponent<GameEventListener>();
        listener->Event = event;
        listener->Response.AddListener(
            &object, [&raised, &hud, m = mark] { raised += std::string(m) + (hud.activeSelf() ? "+" : "-"); });
    }
    object.SetActive(true);
    harness.Step();
    screen->Enter();
    // The HUD is already hidden when the enter event is raised, and on leaving it is back before
    // the exit event. Both happen inside the call, as no frame is stepped.
    EXPECT_EQ(raised, "in -");
    screen->Exit();
    EXPECT_EQ(raised, "in -out+");
}

} // namespace
