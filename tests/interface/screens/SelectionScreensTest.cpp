/*
 * Runs the mode, act, level and challenge screens of a sample scene against known progress. A test
 * usually sets fields on the record, writes it and then loads the scene, so the screens start from
 * saved progress; where the run state is the subject, it edits the shared value assets after the
 * load. Those assets outlive a scene load, so the tests and the fixture's destructor put values
 * back. Started levels are collected in a list by a listener that stands in for the scene's own
 * answer, except in the test that goes through the real buttons to the level.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameIntegerEvent.h"
#include "core/saves/GameDataController.h"
#include "core/saves/SaveSystem.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/screens/ChallengeModeLevelSelectScreen.h"
#include "interface/screens/GameLevelSelectScreen.h"
#include "interface/screens/GameWorldSelectScreen.h"
#include "interface/screens/ScreensController.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using ScreenManagement::GameLevelSelectScreen;

namespace {

constexpr const char* kScene = "scenes/samples/LevelSelect.scene.json";
// Ends in the separator, so a frame name can be appended directly: Menu("boss_bar_2") loads
// "sprites/menu.sheet.json#boss_bar_2".
constexpr const char* kMenu = "sprites/menu.sheet.json#";

// The mode, act and level screens on their canvas with a game manager, started from a progress
// record that a test writes first (or none).
struct SelectionScreens : ::testing::Test {
    // Must stay the first member: the next one loads its asset through the harness while the
    // fixture is being constructed.
    engine::testing::Harness harness{interfacetest::Options()};
    GameManagerDataSO* data = Asset<GameManagerDataSO>("data/GameManagerData.json");
    GameDataController* record = nullptr;
    // Scene numbers in the order the start event brought them. It is not cleared between steps, so
    // later checks list the earlier starts too.
    std::vector<int> started;

    SelectionScreens() {
        // Comes before any save or load, so that a test which writes no record does not pick up
        // one left by another test.
        interfacetest::FreshDataFolder(harness);
        // The bridge that writes the fixture record outlives the scene loads between rows.
        engine::GameObject& bridge = harness.Create("Record");
        harness.runtime().scenes.DontDestroyOnLoad(bridge);
        record = bridge.AddComponent<GameDataController>();
    }
    ~SelectionScreens() override {
        // Runs even when an ASSERT has ended the test early, so the demo switch and the difficulty
        // do not leak into the next test.
        data->DemoMode = false;
        Asset<StringVariable>("values/options/GameDifficulty.json")->Value = "";
    }

    // The tests rely on a path giving the same object each time: sprites are compared by pointer,
    // and a value changed here has to be the one the screens read.
    template <class T> T* Asset(const std::string& path) { return harness.runtime().assets.Load<T>(path); }
    engine::Sprite* Menu(const std::string& frame) { return Asset<engine::Sprite>(kMenu + frame); }
    // Fills the list with distinct entries: List("KidsOne", 2) holds "KidsOne0" and "KidsOne1".
    ListVariable* List(const std::string& name, int entries) {
        auto* list = harness.runtime().assets.Create<ListVariable>(name);
        for (int i = 0; i < entries; ++i) list->Value->push_back(name + std::to_string(i));
        return list;
    }
    // Saves the fields as they are now, so set them first and call Load afterwards. A failed
    // ASSERT in a helper leaves only the helper; the calling test goes on.
    void WriteRecord() { ASSERT_TRUE(SaveSystem::SaveGameData(*record)); }
    // Pass false to keep the scene's own answer to a start, which really loads the level. The step
    // at the end gives the scene its first frame before the test looks at it.
    void Load(bool listenForStarts = true) {
        ASSERT_EQ(harness.LoadScene(kScene), "");
        if (listenForStarts) {
            // The starts are caught here; the scene's own answer would load the level.
            harness.Find("OnStartSelectedLevel")->SetActive(false);
            // Unlike the record's bridge it is not kept across scene loads, so each Load makes a
            // new one.
            engine::GameObject& listener = interfacetest::Dormant(harness, "StartCatcher");
            auto* onStart = listener.AddComponent<GameIntegerEventListener>();
            onStart->Event = Asset<GameIntegerEvent>("events/StartSelectedLevel.json");
            onStart->TriggerIntegerEvent.AddListener(this, [this](int scene) { started.push_back(scene); });
            listener.SetActive(true);
        }
        harness.Step();
    }
    ScreenManagement::ScreensController& controller() {
        return *harness.Find<ScreenManagement::ScreensController>("Screens");
    }
    // Searches depth first, starting with the root itself, and returns the first match. It does
    // not ask whether an object is active, so hidden ones are found as well. Searching below one
    // screen matters because names repeat: both the level and the challenge screen have a
    // "Diamond2".
    static engine::GameObject* Under(engine::Transform& root, std::string_view name) {
        if (root.gameObject().name() == name) return &root.gameObject();
        for (engine::Transform* child : root.children()) {
            if (engine::GameObject* found = Under(*child, name)) return found;
        }
        return nullptr;
    }
    // An object that is not found fails the test with its path. The result can still be null, also
    // when the object has no T.
    template <class T> T* In(const char* screen, const char* name) {
        engine::GameObject* root = harness.Find(screen);
        engine::GameObject* object = root ? Under(root->transform(), name) : nullptr;
        EXPECT_NE(object, nullptr) << screen << "/" << name;
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Slots count from 0 in the tests and from 1 in the scene: Slot(0) is "LevelSlot1". The
    // temporary string lives until the call returns, so its pointer is good for the search.
    engine::Button* Slot(int s) {
        return In<engine::Button>("GameLevelSelectScreen", ("LevelSlot" + std::to_string(s + 1)).c_str());
    }
    // A slot as "sprite frame", "+" when it can be pressed.
    std::string SlotLook(int s) {
        engine::Button* button = Slot(s);
        auto* image = button->gameObject().GetComponent<engine::Image>();
        // Stays "?" when the sprite is none of the known frames, so an unexpected picture shows up
        // as a mismatch.
        std::string look = "?";
        for (const char* frame :
             {"level_button_disabled", "level_button", "level_button_active", "boss_button", "boss_button_active"}) {
            if (image->sprite() == Menu(frame)) look = frame;
        }
        // Both conditions are needed for a press. "level_button" without the plus is thus a slot
        // that looks open but cannot be used, as in the row with 3 cleared in act 2.
        return look + (button->enabled() && image->raycastTarget() ? "+" : "");
    }
    // An object that does not exist counts as not shown. Only its own switch is read, so the
    // answer does not depend on whether the screen above it is active.
    bool Shown(const char* screen, const std::string& name) {
        engine::GameObject* root = harness.Find(screen);
        engine::GameObject* object = root ? Under(root->transform(), name) : nullptr;
        return object && object->activeSelf();
    }
};

} // namespace

TEST_F(SelectionScreens, ActsOpenWithTheLevelsClearedButNeverInTheDemo) {
    struct Row {
        int cleared;
        bool demo;
        bool act2, act3;
    };
    // An act has six levels, so act 2 opens at 6 cleared and act 3 at 12; the rows with 5 and 11
    // stand just below those limits. The last row has enough for both acts, and only the demo
    // switch keeps them shut.
    const Row rows[] = {{0, false, false, false}, {5, false, false, false}, {6, false, true, false},
                        {11, false, true, false}, {12, false, true, true},  {18, true, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.cleared) + (row.demo ? " cleared, demo" : " cleared"));
        record->levelsClearedRef = IntReference(row.cleared);
        WriteRecord();
        data->DemoMode = row.demo;
        Load();
        // The load alone is not enough: the buttons are read after the screen has been launched.
        controller().LaunchGameWorldSelectScreen();
        EXPECT_EQ(In<engine::Button>("GameWorldSelectScreen", "Act1Button")->interactable, true);
        EXPECT_EQ(In<engine::Button>("GameWorldSelectScreen", "Act2Button")->interactable, row.act2);
        EXPECT_EQ(In<engine::Button>("GameWorldSelectScreen", "Act3Button")->interactable, row.act3);
        // The picture has to follow the same rule as the button, or an act could look open and
        // refuse the press.
        EXPECT_EQ(In<engine::Image>("GameWorldSelectScreen", "Act2Button")->sprite(),
                  Menu(row.act2 ? "act2_window_active" : "act_window_locked"));
    }
}

TEST_F(SelectionScreens, TheLevelWindowOfEachActFollowsTheRecord) {
    struct Row {
        int cleared;
        const char* act;
        std::vector<std::string> slots;
        const char* bar;
        const char* title;
    };
    const std::string off = "level_button_disabled";
    // What counts is the levels cleared within the act. With 15 cleared, act 3 has 15 - 12 = 3:
    // three slots active, the fourth open, the fifth disabled and the bar at 3. The boss slot
    // opens when the five before it are cleared. With 12 cleared, act 2 has all six, but its bar
    // stays at 5 because the boss itself is not counted. With 3 cleared act 2 is not open, so
    // nothing in it can be pressed.
    const Row rows[] = {
        {0, "act_1", {"level_button+", off, off, off, off, "boss_button"}, "boss_bar_0", "Act 1 Level select"},
        {2,
         "act_1",
         {"level_button_active+", "level_button_active+", "level_button+", off, off, "boss_button"},
         "boss_bar_2",
         "Act 1 Level select"},
        {5,
         "act_1",
         {"level_button_active+", "level_button_active+", "level_button_active+", "level_button_active+",
          "level_button_active+", "boss_button_active+"},
         "boss_bar_5",
         "Act 1 Level select"},
        {6, "act_2", {"level_button+", off, off, off, off, "boss_button"}, "boss_bar_0", "Act 2 Level select"},
        {12,
         "act_2",
         {"level_button_active+", "level_button_active+", "level_button_active+", "level_button_active+",
          "level_button_active+", "boss_button_active+"},
         "boss_bar_5",
         "Act 2 Level select"},
        {3, "act_2", {"level_button", off, off, off, off, "boss_button"}, "boss_bar_0", "Act 2 Level select"},
        {15,
         "act_3",
         {"level_button_active+", "level_button_active+", "level_button_active+", "level_button+", off, "boss_button"},
         "boss_bar_3",
         "Act 3 Level select"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.cleared) + " " + row.act);
        record->levelsClearedRef = IntReference(row.cleared);
        WriteRecord();
        Load();
        auto* screen = harness.Find<GameLevelSelectScreen>("GameLevelSelectScreen");
        // Called directly on the screen: choosing the act fills the window, with no launch through
        // the controller needed first.
        screen->ActSelection(row.act);
        std::vector<std::string> looks;
        // Collects the looks of the slots before comparing, so a failure prints the whole row of
        // the window at once.
        for (int s = 0; s < GameLevelSelectScreen::kSlots; ++s) looks.push_back(SlotLook(s));
        EXPECT_EQ(looks, row.slots);
        EXPECT_EQ(In<engine::Image>("GameLevelSelectScreen", "BossProgressBar")->sprite(), Menu(row.bar));
        EXPECT_EQ(In<engine::Text>("GameLevelSelectScreen", "LevelTitle")->text(), row.title);
        EXPECT_EQ(In<engine::Text>("GameLevelSelectScreen", "KidsCounter")->text(), "0/15 Rescued");
    }
}

TEST_F(SelectionScreens, DiamondsChestsAndSkullsComeFromTheRecord) {
    record->levelsClearedRef = IntReference(3);
    // Two children give the picture diamond_2. Level two's seven are held at diamond_3, while the
    // counter further down still adds all of them.
    record->levelOneKidsRescuedRef.Variable = List("KidsOne", 2);
    record->levelTwoKidsRescuedRef.Variable = List("KidsTwo", 7); // more than the diamonds know
    record->levelOneHardModeCleared = IntReference(1);
    WriteRecord();
    Asset<StringVariable>("values/options/GameDifficulty.json")->Value = "hard";
    Load();
    // The run state's chest lists decide the chest marks: level one's three chests are all found.
    auto* chests = Asset<ListVariable>("values/progress/LevelOneChestsCollected.json");
    // The number of entries the list needs to count as complete. Level one reaches 3 of 3; level
    // two gets a target of 2 and no entries, so its chest must stay hidden.
    chests->comparisonValue = 3;
    for (const char* id : {"a", "b", "c"}) chests->Value->push_back(id);
    Asset<ListVariable>("values/progress/LevelTwoChestsCollected.json")->comparisonValue = 2;
    // Comes after the lists are filled, because the marks are set when the act is chosen.
    harness.Find<GameLevelSelectScreen>("GameLevelSelectScreen")->ActSelection("act_1");

    const char* screen = "GameLevelSelectScreen";
    EXPECT_EQ(In<engine::Image>(screen, "Diamond1")->sprite(), Menu("diamond_2"));
    EXPECT_EQ(In<engine::Image>(screen, "Diamond2")->sprite(), Menu("diamond_3"));
    // Level three is cleared but has no children recorded, so its diamond shows as inactive. Level
    // five is not reached yet and shows none at all.
    EXPECT_EQ(In<engine::Image>(screen, "Diamond3")->sprite(), Menu("diamond_inactive"));
    EXPECT_FALSE(Shown(screen, "Diamond5"));
    EXPECT_TRUE(Shown(screen, "Chest1"));
    EXPECT_EQ(In<engine::Image>(screen, "Chest1")->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(Shown(screen, "Chest2")) << "level two's chests are not all found";
    EXPECT_EQ(In<engine::Image>(screen, "Skull1")->sprite(), Menu("skull_active"));
    EXPECT_EQ(In<engine::Image>(screen, "Skull2")->sprite(), Menu("skull_inactive"));
    // Three levels are cleared and the fourth is open, so four skulls show. Only the first is
    // active, as level one alone has its hard mode cleared.
    for (const char* skull : {"Skull1", "Skull2", "Skull3", "Skull4"}) EXPECT_TRUE(Shown(screen, skull)) << skull;
    for (const char* skull : {"Skull5", "Skull6"}) EXPECT_FALSE(Shown(screen, skull)) << skull;
    // 2 + 7 = 9: the sum of the recorded children, not of the diamonds shown.
    EXPECT_EQ(In<engine::Text>(screen, "KidsCounter")->text(), "9/15 Rescued");
    // The list is a shared asset, so the entries and the target are taken back for later tests.
    chests->Value->clear();
    chests->comparisonValue = 0;
}

TEST_F(SelectionScreens, PickingALevelFadesToBlackThenStartsItsScene) {
    record->levelsClearedRef = IntReference(18);
    WriteRecord();
    Load();
    auto* screen = harness.Find<GameLevelSelectScreen>("GameLevelSelectScreen");
    screen->ActSelection("act_3");
    // Slot index 1 gives 1 + 2 = 3, and the two acts before add 6 levels each: 3 + 12 = 15.
    Slot(1)->Press(); // the act-1 number of the slot: 3, in act 3 scene 15
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(started.empty()) << "still fading";
    // Makes 1.1 s since the press. The fade has to end between the two checks, and the start may
    // go out only after it, so that the change of scene happens behind a black screen.
    harness.StepSeconds(0.6f);
    EXPECT_EQ(started, std::vector<int>{15});
    EXPECT_FLOAT_EQ(In<engine::Image>("GameLevelSelectScreen", "FadeOverlay")->alpha(), 1.0f);
}

TEST_F(SelectionScreens, ThroughTheScreensOwnButtonsHomeToTheFirstLevel) {
    // The scene's own answer stays switched on, because this test wants the level to load for
    // real. No record is written, so only the first level needs to be open.
    Load(false);
    // True stands for the press, which launches nothing, so false is passed to get the screen.
    controller().LaunchGameModeSelectScreen(false);
    // Gives the slides time to finish before the next button is pressed; the same wait follows
    // each change of screen below.
    harness.StepSeconds(0.7f);
    In<engine::Button>("GameModeSelectScreen", "StoryModeButton")->Press();
    harness.StepSeconds(0.7f);
    In<engine::Button>("GameWorldSelectScreen", "Act1Button")->Press();
    harness.StepSeconds(0.7f);
    // This panel moves along y, and 0 is its shown position.
    EXPECT_FLOAT_EQ(In<engine::RectTransform>("GameLevelSelectScreen", "GameLevelSelectPanel")->anchoredPosition().y,
                    0.0f);
    // The first level's intro is not in this scene: the level starts straight away.
    Slot(0)->Press();
    // Stops as soon as scene 2 is active. The limit of 600 steps lets a start that never comes end
    // in the failed check below instead of an endless loop.
    for (int i = 0; i < 600 && harness.runtime().scenes.active().buildIndex() != 2; ++i) harness.Step();
    EXPECT_EQ(harness.runtime().scenes.active().buildIndex(), 2);
}

TEST_F(SelectionScreens, ChallengeLevelsOpenWithTheRescuedChildren) {
    Load();
    auto* screen = harness.Find<ScreenManagement::ChallengeModeLevelSelectScreen>("ChallengeModeLevelSelectScreen");
    auto* kids = Asset<ListVariable>("values/progress/LevelOneKidsRescued.json");
    // Replaces the whole list, so each call sets the exact number of rescued children whatever was
    // there before.
    auto setKids = [&](int count) {
        kids->Value->clear();
        for (int i = 0; i < count; ++i) kids->Value->push_back("kid" + std::to_string(i));
    };
    const char* message = "ChallengeMessage";
    // One below the 10 that level 2 asks for.
    setKids(9);
    controller().LaunchChallengeModeLevelSelectScreen();
    EXPECT_EQ(In<engine::Image>("ChallengeModeLevelSelectScreen", "ChallengeLevel2")->sprite(),
              Menu("level_button_disabled"));
    // Challenge levels are picked by scene number, with 20 for level 1: 21 is level 2, and 23
    // further down is level 4.
    screen->ChallengeModeLevelSelection(21);
    EXPECT_EQ(In<engine::Text>("ChallengeModeLevelSelectScreen", message)->text(),
              "Rescue 10 or more kids to play challenge mode level 2");
    harness.StepSeconds(3.0f);
    screen->ChallengeModeLevelSelection(23); // replaces the text and starts the wait again
    EXPECT_EQ(In<engine::Text>("ChallengeModeLevelSelectScreen", message)->text(),
              "Rescue 30 or more kids to play challenge mode level 4");
    // Now 5.5 s after the second message and 8.5 s after the first. The text is gone 7.1 s after
    // it was set, so a wait still running from the first message would have faded it by now.
    harness.StepSeconds(5.5f);
    EXPECT_FLOAT_EQ(In<engine::Text>("ChallengeModeLevelSelectScreen", message)->alpha(), 1.0f);
    harness.StepSeconds(1.6f);
    EXPECT_FLOAT_EQ(In<engine::Text>("ChallengeModeLevelSelectScreen", message)->alpha(), 0.0f);
    // Neither refused pick may start a level.
    EXPECT_TRUE(started.empty());

    // Exactly the number asked for: the limit itself opens the level.
    setKids(10);
    data->ChallengeModeLevelTwoTime->Value = 75;
    // Two rewards are set here, yet the picture expected below is diamond_3, so it is not the
    // number of rewards set that picks it.
    data->ChallengeModeLevelTwoRewardOne->Value = true;
    data->ChallengeModeLevelTwoRewardThree->Value = true;
    controller().LaunchChallengeModeLevelSelectScreen();
    EXPECT_EQ(In<engine::Image>("ChallengeModeLevelSelectScreen", "ChallengeLevel2")->sprite(),
              Menu("level_button_active"));
    // 75 seconds is 1 minute and 15 seconds, with both parts padded to two digits.
    EXPECT_EQ(In<engine::Text>("ChallengeModeLevelSelectScreen", "BestTime2")->text(), "01:15");
    EXPECT_EQ(In<engine::Image>("ChallengeModeLevelSelectScreen", "Diamond2")->sprite(), Menu("diamond_3"));
    EXPECT_TRUE(Shown("ChallengeModeLevelSelectScreen", "BestTime2"));
    EXPECT_FALSE(Shown("ChallengeModeLevelSelectScreen", "BestTime3"));
    screen->ChallengeModeLevelSelection(21);
    // The start comes after a delay here too, so the list is read only once 1.1 s have passed.
    harness.StepSeconds(1.1f);
    EXPECT_EQ(started, std::vector<int>{21});

    setKids(15); // the demo edition opens only the first level, whatever was rescued
    // Fifteen in each of three lists makes 45, well above the 30 that level 4 asks for, so that
    // the refusal comes from the demo and not from too few children.
    for (ListVariable* list : {data->LevelTwoKidsRescued, data->LevelThreeKidsRescued})
        for (int i = 0; i < 15; ++i) list->Value->push_back("kid" + std::to_string(i));
    data->DemoMode = true;
    screen->ChallengeModeLevelSelection(24);
    EXPECT_EQ(In<engine::Text>("ChallengeModeLevelSelectScreen", message)->text(), "Not available in the demo.");
    screen->ChallengeModeLevelSelection(20);
    harness.StepSeconds(1.1f);
    // The refused 24 is absent and 20 is added behind the earlier 21, so the first level still
    // starts in the demo.
    EXPECT_EQ(started, (std::vector<int>{21, 20}));
    // These lists are shared assets as well, so they are emptied for the tests that follow; the
    // demo switch is put back by the destructor.
    for (ListVariable* list : {data->LevelTwoKidsRescued, data->LevelThreeKidsRescued}) list->Value->clear();
    setKids(0);
}
