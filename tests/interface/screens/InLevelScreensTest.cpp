/*
 * Plays a loaded level and works its screens as a player would, by key, button and recorded input,
 * or by calling their controllers directly. Pausing sets the time scale to 0 while the harness
 * keeps stepping, so panels and fades have to run on real time; many checks rest on that
 * difference. Assets loaded here by path are the ones the screens use, so a test can write a value
 * and read the screen's text, or listen to an event the game raises. Tests on the fixture call
 * Load before they look up anything in the scene.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/audio/MusicPlayer.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/UIManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/flow/GameManager.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/screens/ChallengeModeInfoScreen.h"
#include "interface/screens/LevelClearedScreen.h"
#include "interface/screens/LevelExitScreen.h"
#include "interface/screens/PauseScreen.h"
#include "interface/screens/ScreensController.h"
#include "world/checkpoints/Banner.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using ScreenManagement::ScreensController;

namespace {

// The first level of the build list as a player starts it, with its HUD and its screens.
struct InLevelScreens : ::testing::Test {
    // Build index of the scene, not the number a player sees: scene 2 is titled "Act 1 - 1".
    static constexpr int kLevel = 2;
    engine::testing::Harness harness{interfacetest::Options()};
    // This reference and the data below are set up through the harness, so they must be declared
    // after it.
    engine::InputSystem& input = *harness.runtime().GetModule<engine::InputSystem>();
    GameManagerDataSO* data = Asset<GameManagerDataSO>("data/GameManagerData.json");

    InLevelScreens() { interfacetest::FreshDataFolder(harness); }
    // The time scale is static and outlives the harness. A test that stops at a failed assertion
    // while paused would otherwise hand a frozen clock to the next one.
    ~InLevelScreens() override { engine::Time::SetTimeScale(1.0f); }

    // The level's end is switched off before the first step unless the test means to reach it.
    // Returns void because a fatal assertion leaves its function without a value.
    void Load(bool keepLevelEnd = false) {
        ASSERT_EQ(harness.LoadScene(kLevel), "");
        if (!keepLevelEnd) harness.Find("LevelEnd")->SetActive(false);
        harness.Step();
    }
    template <class T> T* Asset(const std::string& path) { return harness.runtime().assets.Load<T>(path); }
    ScreensController& controller() { return *harness.Find<ScreensController>("Screens"); }
    // An object under a screen: the panels share the names of their buttons.
    static engine::GameObject* Under(engine::Transform& root, std::string_view name) {
        // Searches depth first and lets the root itself match. Among equal names the first in
        // child order wins; null means there is none.
        if (root.gameObject().name() == name) return &root.gameObject();
        for (engine::Transform* child : root.children()) {
            if (engine::GameObject* found = Under(*child, name)) return found;
        }
        return nullptr;
    }
    // Limits the search to one screen, so "ExitButton" means the one on the screen named. A
    // missing screen and a missing child end in the same failure, which prints both names, and
    // give null.
    template <class T> T* In(const char* screen, const char* name) {
        engine::GameObject* root = harness.Find(screen);
        engine::GameObject* object = root ? Under(root->transform(), name) : nullptr;
        EXPECT_NE(object, nullptr) << screen << "/" << name;
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Height of a panel against its resting place: 0 when it has arrived, more than 360 once it
    // has slid away.
    float PanelY(const char* screen, const char* panel) {
        return In<engine::RectTransform>(screen, panel)->anchoredPosition().y;
    }
    // Press and release get a frame each, so the game sees the key go down and come up, and a
    // second tap counts as a new press.
    void TapMenuKey() {
        input.QueueKey("escape", true);
        harness.Step();
        input.QueueKey("escape", false);
        harness.Step();
    }
    // The listener keeps a reference to the count, so the variable must live as long as the event
    // can still be raised.
    void Listen(const char* event, int& count) {
        engine::GameObject& object = interfacetest::Dormant(harness, "Listener");
        auto* listener = object.AddComponent<GameEventListener>();
        listener->Event = Asset<GameEvent>(event);
        listener->Response.AddListener(this, [&count] { ++count; });
        object.SetActive(true);
    }
};

} // namespace

TEST(LevelTitles, ActAndLevelFromTheSceneNumber) {
    struct Row {
        int world, scene;
        const char* title;
    };
    // The level number is the scene number less an amount that depends on the act: 1 in act 1, 7
    // in act 2, 13 in act 3 and 20 in act 4. So scene 9 gives 9 - 7 = 2, and scene 20 gives 0.
    const Row rows[] = {{1, 2, "Act 1 - 1"},  {1, 7, "Act 1 - 6"},  {2, 9, "Act 2 - 2"},
                        {3, 14, "Act 3 - 1"}, {3, 19, "Act 3 - 6"}, {4, 20, "Act 4 - 0"}};
    for (const Row& row : rows) {
        // World and scene are all that is filled in; the title needs no loaded scene and no other
        // data.
        GameManagerDataSO data;
        data.CurrentWorld = row.world;
        data.CurrentLevel = row.scene;
        EXPECT_EQ(ScreenManagement::ActAndLevelTitle(data), row.title) << row.scene;
    }
}

TEST_F(InLevelScreens, TheMenuKeyPausesTheLevelAndResumesIt) {
    Load();
    auto* paused = Asset<BoolVariable>("values/state/GamePaused.json");
    auto* music = harness.runtime().FindObjectOfType<MusicPlayer>();
    ASSERT_TRUE(music && music->soundTrackSource);
    auto* hero = harness.Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(In<engine::Text>("PauseScreen", "PauseTitle")->text(), "Act 1 - 1");
    EXPECT_FALSE(In<engine::Button>("PauseScreen", "NextLevelButton")->gameObject().activeSelf());
    EXPECT_FALSE(In<engine::Button>("PauseScreen", "PreviousLevelButton")->gameObject().activeSelf());
    // The music has to be playing before the pause, or the check for paused music below would show
    // little.
    harness.StepSeconds(0.5f);
    ASSERT_TRUE(music->soundTrackSource->isPlaying());

    TapMenuKey();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(paused->Value);
    EXPECT_TRUE(music->soundTrackSource->isPaused());
    // Taken after the pause began, so any later change in the clock or the hero's place means the
    // game went on running.
    const float gameTime = engine::Time::time();
    const engine::Vector3 heroAt = hero->transform().position();
    harness.StepSeconds(1.0f); // real time goes on: the panel arrives and the HUD dims
    EXPECT_FLOAT_EQ(PanelY("PauseScreen", "PausePanel"), 0.0f);
    EXPECT_FLOAT_EQ(harness.Find<engine::Image>("PauseOverlay")->alpha(), 0.7f);
    EXPECT_EQ(engine::Time::time(), gameTime);
    EXPECT_EQ(hero->transform().position(), heroAt);

    TapMenuKey();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(paused->Value);
    EXPECT_FALSE(music->soundTrackSource->isPaused());
    harness.StepSeconds(1.0f);
    // The canvas is 360 units tall, so beyond that the panel is fully out of view.
    EXPECT_GT(PanelY("PauseScreen", "PausePanel"), 360.0f);
    EXPECT_FLOAT_EQ(harness.Find<engine::Image>("PauseOverlay")->alpha(), 0.0f);

    // The HUD's pause button is the same key; the resume button closes the panel.
    harness.Find<engine::Button>("PauseButton")->Press();
    // Checked without a step in between: a press acts at once, not on the next frame.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    In<engine::Button>("PauseScreen", "ResumeButton")->Press();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(controller().gamePaused());
}

TEST_F(InLevelScreens, LeavingThroughThePauseFadesToBlackOnRealTimeThenGoesHome) {
    Load();
    int exits = 0;
    Listen("events/ExitGame.json", exits);
    TapMenuKey();
    // Gives the panel time to arrive before its button is used.
    harness.StepSeconds(0.6f);
    auto* exit = In<engine::Button>("PauseScreen", "ExitButton");
    exit->Press();
    exit->Press(); // a second press while the fade runs leaves only once
    // Half a second in, the overlay is partly dark and the level is still loaded; half a second
    // later the exit event has been raised once.
    harness.StepSeconds(0.5f);
    EXPECT_EQ(harness.runtime().scenes.active().buildIndex(), kLevel) << "still fading";
    EXPECT_GT(harness.Find<engine::Image>("ScreensOverlay")->alpha(), 0.3f);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(exits, 1);
    // The event comes first and the change of scene a few frames after it.
    harness.Step(3);
    EXPECT_EQ(harness.runtime().scenes.active().buildIndex(), GameManager::kHomeScene);
    // The pause must not follow the player home, where it would freeze the scene.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(InLevelScreens, TheLevelEndShowsTheTallyOfTheRunThenNextLoadsTheNextLevel) {
    // Keeps the level's end, since the recorded run has to reach it.
    Load(true);
    engine::InputRecording recording;
    std::string error;
    ASSERT_TRUE(engine::InputRecording::Load(std::string(PLATFORMER_CONTENT_DIR) + "/recordings/Level" +
                                                 std::to_string(kLevel) + ".replay.json",
                                             recording, error))
        << error;
    Banner* finish = Banner::LevelFinale(harness.runtime());
    ASSERT_NE(finish, nullptr);
    bool ended = false;
    finish->OnFinaleEvent.AddListener(this, [&] { ended = true; });
    engine::InputReplay replay(recording);
    // Tests the flag first, so no recorded input is played after the finale. The loop also ends
    // when the recording runs out, and the assertion below tells the two apart.
    while (!ended && replay.Step(harness.runtime())) {
    }
    ASSERT_TRUE(ended);
    finish->OnFinaleEvent.RemoveListener(this);
    harness.StepSeconds(1.0f);
    EXPECT_EQ(harness.runtime().scenes.active().buildIndex(), kLevel) << "the level waits on its cleared screen";
    EXPECT_FLOAT_EQ(PanelY("LevelClearedScreen", "LevelClearedPanel"), 0.0f);

    // The expected texts are built from the data of this run, so a new recording needs no new
    // numbers here.
    const LevelDataSO& run = *data->LevelData;
    EXPECT_EQ(In<engine::Text>("LevelClearedScreen", "ClearedTitle")->text(), "Act 1 - 1 Cleared");
    EXPECT_EQ(In<engine::Text>("LevelClearedScreen", "ClearedChests")->text(),
              std::to_string(run.ChestsOpened) + "/" +
                  std::to_string(Asset<UIManagerDataSO>("data/UIManagerData.json")->Level1TotalChests));
    EXPECT_EQ(In<engine::Text>("LevelClearedScreen", "ClearedScore")->text(),
              "Score: " + std::to_string(data->GameScore->Value));
    auto* rescued = Asset<engine::Sprite>("sprites/hud.sheet.json#child_on");
    int shown = 0;
    // An icon counts as lit when it holds the rescued sprite itself. The check compares how many
    // are lit, not which ones.
    for (const char* slot : {"ChildIcon1", "ChildIcon2", "ChildIcon3"}) {
        const bool lit = In<engine::Image>("LevelClearedScreen", slot)->sprite() == rescued;
        shown += lit ? 1 : 0;
    }
    EXPECT_EQ(shown, static_cast<int>(run.ChildrenRescued.size()));
    // Orbs are switched on and off as objects where the icons swap pictures, so they are counted
    // by their active state and must reach the same number.
    int orbs = 0;
    for (const char* orb : {"ChildOrb1", "ChildOrb2", "ChildOrb3"})
        orbs += In<engine::Image>("LevelClearedScreen", orb)->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(orbs, shown);

    In<engine::Button>("LevelClearedScreen", "NextButton")->Press();
    // Waits for the next scene for at most 600 frames, so a level that never changes fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 600 && harness.runtime().scenes.active().buildIndex() != kLevel + 1; ++i) harness.Step();
    EXPECT_EQ(harness.runtime().scenes.active().buildIndex(), kLevel + 1);
}

TEST_F(InLevelScreens, ClearedChestsFollowTheSceneAndBossScenesShowOnlyTheScore) {
    Load();
    auto* cleared = harness.Find<ScreenManagement::LevelClearedScreen>("LevelClearedScreen");
    auto* ui = Asset<UIManagerDataSO>("data/UIManagerData.json");
    // Differs from the first level's 3 chests, so a total taken from the wrong level would show.
    ui->Level8TotalChests = 4;
    struct Row {
        int scene, opened;
        const char* chests;
    };
    // The order of the rows matters. Boss scenes 7, 13 and 21 leave the chest text alone, so they
    // expect the text of the row before: scene 7 still shows "2/4" although 5 chests were opened,
    // and 13 and 21 keep the "1/3" of scene 2. The score changes in every row.
    const Row rows[] = {{10, 2, "2/4"}, {7, 5, "2/4"}, {2, 1, "1/3"}, {13, 0, "1/3"}, {21, 3, "1/3"}};
    for (const Row& row : rows) {
        data->CurrentLevel = row.scene;
        data->LevelData->ChestsOpened = row.opened;
        data->GameScore->SetValue(row.scene * 10);
        // Fills the screen directly, so the scenes in the rows need not be loaded.
        cleared->PopulateLevelClearedMenuData();
        EXPECT_EQ(In<engine::Text>("LevelClearedScreen", "ClearedChests")->text(), row.chests) << row.scene;
        EXPECT_EQ(In<engine::Text>("LevelClearedScreen", "ClearedScore")->text(),
                  "Score: " + std::to_string(row.scene * 10));
    }
    ui->Level8TotalChests = 0;
}

TEST_F(InLevelScreens, TheInfoPanelPausesOnEveryEntryAndResumesOnExit) {
    Load();
    int pauses = 0, resumes = 0;
    Listen("events/PauseGame.json", pauses);
    Listen("events/ResumeGame.json", resumes);
    controller().LaunchChallengeModeInfoScreen();
    // Entering again leaves the open panel first. The events run pause, resume, pause, and the
    // exit below adds the second resume, so both counts end at 2.
    controller().LaunchChallengeModeInfoScreen();
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(resumes, 1); // the second entry made the first one leave
    // While the panel is open the overlay catches the pointer, so nothing beneath it can be
    // pressed; on exit it has to let go, or the HUD would stay blocked.
    EXPECT_TRUE(harness.Find<engine::Image>("ScreensOverlay")->raycastTarget());
    controller().ExitChallengeModeInfoScreen();
    EXPECT_EQ(resumes, 2);
    EXPECT_FALSE(harness.Find<engine::Image>("ScreensOverlay")->raycastTarget());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}
