/*
 * Loads level 2 with its real HUD and checks how the HUD answers to value assets, events, pauses,
 * transitions and saved controls. Tests change an asset or raise an event as the game would, then
 * read the texts, icons, positions and active flags under the HUD. Load must run before any of the
 * HUD helpers, since they search below the hud pointer it sets. Movements and fades are checked
 * after stepping slightly past their duration.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/events/GameBoolEvent.h"
#include "core/events/GameEvent.h"
#include "core/events/GameIntegerEvent.h"
#include "core/saves/ControlOptionsController.h"
#include "core/saves/SaveSystem.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/hud/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Level 2 as a player starts it, with its HUD; its timed level end is switched off so that the
// level stays.
struct HudLevel : ::testing::Test {
    engine::testing::Harness harness{interfacetest::Options()};
    UIManager* hud = nullptr;

    // The data folder is emptied here and not in Load, so a test can write a save record in
    // between and have the level start with it.
    HudLevel() { interfacetest::FreshDataFolder(harness); }

    void Load() {
        ASSERT_EQ(harness.LoadScene(2), "");
        // Must come before the first step, so that the timed end gets no frame to run in.
        harness.Find("LevelEnd")->SetActive(false);
        harness.Step();
        hud = harness.Find<UIManager>("HUD");
        ASSERT_NE(hud, nullptr);
    }
    template <class T> T* Asset(const std::string& path) { return harness.runtime().assets.Load<T>(path); }
    std::string TextOf(const char* name) { return harness.Find<engine::Text>(name)->text(); }
    // Switched-off objects too, under the HUD.
    static engine::GameObject* Under(engine::Transform& root, std::string_view name) {
        // Depth first, with the root itself included; the first object of that name wins, and null
        // means that there is none. It walks the tree itself, so the active flags do not matter.
        if (root.gameObject().name() == name) return &root.gameObject();
        for (engine::Transform* child : root.children()) {
            if (engine::GameObject* found = Under(*child, name)) return found;
        }
        return nullptr;
    }
    engine::RectTransform& Rect(const char* name) {
        engine::GameObject* object = Under(hud->transform(), name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::RectTransform>();
    }
    bool Active(const char* name) {
        engine::GameObject* object = Under(hud->transform(), name);
        if (!object) ADD_FAILURE() << name << " not found";
        // Reads the object's own flag, not whether its parents are active too. A missing object
        // counts as inactive but also fails the test, so EXPECT_FALSE cannot pass on a misspelt
        // name.
        return object && object->activeSelf();
    }
};

} // namespace

TEST_F(HudLevel, CountersFollowTheirValueAssets) {
    Load();
    struct Counter {
        const char* value;
        const char* text;
    };
    const Counter counters[] = {{"values/currency/CoinsCollected.json", "CoinsText"},
                                {"values/currency/GreenGemsCollected.json", "GreenGemsText"},
                                {"values/currency/BlueGemsCollected.json", "BlueGemsText"},
                                {"values/currency/PurpleGemsCollected.json", "PurpleGemsText"}};
    // The change differs per counter (3, 7, 11, 15), so a text wired to another counter's value
    // would not match by chance.
    int amount = 3;
    for (const Counter& c : counters) {
        SCOPED_TRACE(c.text);
        auto* value = Asset<IntVariable>(c.value);
        // ApplyChange notifies its listeners, so the text is right without a step or a refresh.
        value->ApplyChange(amount);
        EXPECT_EQ(TextOf(c.text), std::to_string(value->Value));
        // A value set without a change notifies nobody: the counter waits for the next refresh.
        const std::string before = TextOf(c.text);
        value->SetValue(1250);
        EXPECT_EQ(TextOf(c.text), before);
        hud->UpdateGameUI();
        EXPECT_EQ(TextOf(c.text), "1250");
        amount += 4;
    }

    EXPECT_EQ(TextOf("ChestCounterText"), "0/3");
    // Adding to the list updates the text at once, unlike SetValue on the number variables above.
    Asset<ListVariable>("values/progress/LevelOneChestsCollected.json")->SetValue("chest-1");
    EXPECT_EQ(TextOf("ChestCounterText"), "1/3");

    auto* level = Asset<GameManagerDataSO>("data/GameManagerData.json")->LevelData;
    ASSERT_NE(level, nullptr);
    // The keys are written straight into the level data, so the icons need the event below to be
    // refreshed. Two of the five are owned, which checks that icons are switched off as well as
    // on.
    level->KeysCollected = {"blue", "red"};
    Asset<GameEvent>("events/UpdateMainUI.json")->Raise();
    for (auto [icon, shown] : {std::pair{"GoldKeyIcon", false},
                               {"BlueKeyIcon", true},
                               {"PurpleKeyIcon", false},
                               {"GreenKeyIcon", false},
                               {"RedKeyIcon", true}}) {
        EXPECT_EQ(Active(icon), shown) << icon;
    }

    auto* rescued = Asset<engine::Sprite>("sprites/hud.sheet.json#child_on");
    auto* childEvent = Asset<GameIntegerEvent>("events/UpdateChildIcon.json");
    // Icons are numbered from 1 to 3, so 0 and 4 fall just outside on either side and must change
    // nothing. Only 2 has an icon, and its neighbours must keep their sprite.
    for (int index : {0, 4, 2}) childEvent->RaiseIntegerEvent(index);
    EXPECT_NE(harness.Find<engine::Image>("ChildIcon1")->sprite(), rescued);
    EXPECT_EQ(harness.Find<engine::Image>("ChildIcon2")->sprite(), rescued);
    EXPECT_NE(harness.Find<engine::Image>("ChildIcon3")->sprite(), rescued);
}

TEST_F(HudLevel, PauseOverlayAndSequenceBarsRunWhileTheGameIsPaused) {
    Load();
    EXPECT_FALSE(Active("DashButton"));     // the dash is not owned
    hud->ToggleDashButtonVisibility(false); // the controls coming back after a sequence
    EXPECT_FALSE(Active("DashButton")) << "still not owned: still hidden";
    // Game time stands still from here to the end of the test, so each movement below has to run
    // on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    hud->ActivatePauseOverlay(true);
    // The overlay's fade takes at most this 0.55 s, and it stops at 0.7, so the level stays
    // visible behind it.
    harness.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(harness.Find<engine::Image>("PauseOverlay")->alpha(), 0.7f);
    hud->ActivatePauseOverlay(false);
    harness.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(harness.Find<engine::Image>("PauseOverlay")->alpha(), 0.0f);

    // One event drives both directions: the bars come in by 80 units (top from 50 to -30, bottom
    // from -50 to 30) while the panels and controls slide out of view.
    Asset<GameBoolEvent>("events/ShowSequenceBars.json")->RaiseGameBoolEvent(true);
    harness.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(Rect("TopSequenceBar").anchoredPosition().y, -30.0f);
    EXPECT_FLOAT_EQ(Rect("BottomSequenceBar").anchoredPosition().y, 30.0f);
    EXPECT_FLOAT_EQ(Rect("CurrencyPanel").anchoredPosition().y, 60.0f); // the HUD leaves meanwhile
    EXPECT_FLOAT_EQ(Rect("PauseButton").anchoredPosition().y, 60.0f);
    EXPECT_FLOAT_EQ(Rect("FixedJoystickContainer").anchoredPosition().x, -170.0f);
    EXPECT_FLOAT_EQ(Rect("ActionButtonsContainer").anchoredPosition().x, 220.0f);
    // The button must also stop taking presses, not just move away.
    EXPECT_FALSE(Rect("JumpButton").GetComponent<engine::Button>()->interactable);

    Asset<GameBoolEvent>("events/ShowSequenceBars.json")->RaiseGameBoolEvent(false);
    harness.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(Rect("TopSequenceBar").anchoredPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(Rect("BottomSequenceBar").anchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(Rect("CurrencyPanel").anchoredPosition().y, -28.0f);
    EXPECT_FLOAT_EQ(Rect("FixedJoystickContainer").anchoredPosition().x, 132.0f);
    EXPECT_TRUE(Rect("JumpButton").GetComponent<engine::Button>()->interactable);
    // Puts the global time scale back, so that the pause does not reach code that runs after this
    // test.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HudLevel, CircleTransitionOpensAndClosesIntoARestart) {
    Load();
    int restarts = 0, opened = 0;
    engine::GameObject& listener = interfacetest::Dormant(harness, "RestartListener");
    auto* onRestart = listener.AddComponent<GameEventListener>();
    onRestart->Event = Asset<GameEvent>("events/RestartLevel.json");
    onRestart->Response.AddListener(this, [&] { ++restarts; });
    // The listener is switched on only after its Event is set, so it can register with the right
    // one when it wakes.
    listener.SetActive(true);
    hud->OnSlideTransitionEnd.AddListener(this, [&] { ++opened; });

    hud->ShowSlideTransition(false);
    EXPECT_TRUE(Active("CircleMask"));
    // About half of the opening: the circle grows to 2000, so its width should be near 1000. The
    // margin of 100 allows for frame rounding.
    harness.StepSeconds(0.75f);
    const float halfway = Rect("CircleMask").sizeDelta().x;
    EXPECT_GT(halfway, 900.0f);
    EXPECT_LT(halfway, 1100.0f);
    harness.StepSeconds(0.8f);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(Rect("CircleMask").sizeDelta().x, 2000.0f);
    // Once open, the mask and circle are switched off and no longer cover the game.
    EXPECT_FALSE(Active("CircleMask"));
    EXPECT_FALSE(Active("Circle"));

    hud->ShowSlideTransition(true);
    harness.StepSeconds(0.5f);
    hud->ShowSlideTransition(true); // a second request takes over; only one restart follows
    // Here 2.1 s have passed since the first request and 1.6 s since the second. If the first were
    // still running it would have ended as well, and the count would be 2.
    harness.StepSeconds(1.6f);
    EXPECT_EQ(Rect("CircleMask").sizeDelta(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(restarts, 1);
}

TEST_F(HudLevel, CanvasFadesReplaceEachOther) {
    Load();
    hud->ShowUI(false);
    harness.StepSeconds(1.5f);
    // After 1.5 s the canvas has lost only a tenth of its alpha, so the fade-out is still far from
    // done when the next call replaces it.
    EXPECT_NEAR(hud->alphaColor(), 0.9f, 1e-4f);
    hud->ShowUI(true);
    harness.StepSeconds(2.0f);
    EXPECT_GE(hud->alphaColor(), 0.9999f);
    // A fade-out left running would pull the alpha down again within these 5 s.
    harness.StepSeconds(5.0f); // the fade-out does not go on underneath
    EXPECT_GE(hud->alphaColor(), 0.9999f);
    // The value has to reach the graphics too, so one icon stands in for the canvas.
    EXPECT_FLOAT_EQ(harness.Find<engine::Image>("CoinIcon")->alpha(), hud->alphaColor());
}

TEST_F(HudLevel, ControlsRecordChoosesTheDirectionPad) {
    auto* controls = harness.runtime().assets.Create<StringVariable>("ControlsTypeForTest");
    auto* joystick = harness.runtime().assets.Create<StringVariable>("JoystickTypeForTest");
    controls->SetValue("mobile");
    joystick->SetValue("dpad");
    ControlOptionsController record;
    record.controlsTypeRef.Variable = controls;
    record.joystickTypeRef.Variable = joystick;
    // Saved before Load, because the HUD chooses its controls from this record when the level
    // starts. The two variables are made for the test, so the game's own assets are not changed.
    ASSERT_TRUE(SaveSystem::SaveControlOptionsData(record));
    Load();
    EXPECT_TRUE(Active("DPadContainer"));
    EXPECT_FALSE(Active("FixedJoystickContainer"));
    EXPECT_FALSE(Active("DynamicJoystickContainer"));
    EXPECT_EQ(hud->joystickType(), "dpad");
    // Hiding must move the chosen control: the pad slides out to -250 and comes back to 156, in
    // place of the fixed joystick.
    hud->ShowUI(false);
    harness.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(Rect("DPadContainer").anchoredPosition().x, -250.0f);
    hud->ShowUI(true);
    harness.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(Rect("DPadContainer").anchoredPosition().x, 156.0f);
}
