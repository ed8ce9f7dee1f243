#include "app/LevelTour.h"
#include "core/saves/SaveSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/screens/GameLevelSelectScreen.h"
#include "interface/screens/HomeScreen.h"
#include "tests/core/flow/FlowWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
struct LevelTourTest : FlowWorld {};

const std::filesystem::path kCommittedSaves = std::filesystem::path(PLATFORMER_CONTENT_DIR) / "recordings" / "saves";

// The steps a load passes through depend on how much a scene holds: keep its first and last.
std::string FirstAndLastProgress(std::string line) {
    const std::string seen = "loading progress seen: ";
    const std::size_t at = line.find(seen);
    if (at == std::string::npos) return line;
    const std::string steps = line.substr(at + seen.size());
    const std::size_t firstEnd = steps.find(' ');
    const std::size_t lastStart = steps.rfind(' ');
    if (firstEnd == std::string::npos) return line;
    return line.substr(0, at + seen.size()) + steps.substr(0, firstEnd) + " .. " + steps.substr(lastStart + 1);
}

bool StartsWith(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

// The lines the tour reports from the home to the last arena, apart from the loader's, the tallies,
// the hero and the saves: what the build list holds decides them.
std::vector<std::string> ExpectedSteps(engine::Runtime& runtime) {
    auto in = [&](int scene) { return runtime.project.SceneByIndex(scene) != nullptr; };
    std::vector<std::string> steps = {"tour: scene 1 'Home', loading progress seen: 11% .. 100%",
                                      "tour: press play on the home screen",
                                      "tour: press StoryModeButton",
                                      "tour: press Act1Button",
                                      "tour: press LevelSlot1",
                                      "tour: skip the intro"};
    for (int act = 1; act <= LevelTour::kActs; ++act) {
        for (int scene = LevelTour::FirstSceneOfAct(act); scene <= LevelTour::BossSceneOfAct(act); ++scene) {
            const std::string number = std::to_string(scene);
            if (!in(scene)) {
                steps.push_back("tour: scene " + number + " is not in the build list yet: skipped");
                continue;
            }
            const std::string name = runtime.project.SceneByIndex(scene)->name;
            steps.push_back("tour: scene " + number + " '" + name + "', loading progress seen: 11% .. 100%");
            steps.push_back("tour: level end reached in scene " + number);
            if (scene == LevelTour::BossSceneOfAct(LevelTour::kActs)) {
                // Skipped through the ending, or left through the pause screen.
            } else if (scene != LevelTour::BossSceneOfAct(act)) {
                steps.push_back("tour: press NextButton");
            }
        }
        if (act < LevelTour::kActs) steps.push_back("tour: act " + std::to_string(act) + " done");
    }
    return steps;
}

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) { return ReadBytes(file); }
} // namespace

// The whole game from the home: each story level of the build list played and left through its
// own screens, the missing ones skipped, each act's saves those committed for the per-act runs,
// and home again with the progress saved.
TEST_F(LevelTourTest, PlaysTheWholeGameFromTheHomeAndBackSavingEachActOnTheWay) {
    ASSERT_EQ(world.LoadScene(0), "");
    std::vector<std::string> lines;
    LevelTour tour(world.runtime(), [&](const std::string& line) { lines.push_back(line); });
    const std::filesystem::path written = folder.parent_path() / (folder.filename().string() + "-acts");
    std::filesystem::remove_all(written);
    tour.WriteActSaves(written);
    ASSERT_TRUE(tour.Run()) << (lines.empty() ? "" : lines.back());

    std::vector<std::string> steps, tallies;
    for (const std::string& line : lines) {
        if (StartsWith(line, "tour: level cleared: "))
            tallies.push_back(line);
        else if (line != "tour: scene 0 'Loader'" && !StartsWith(line, "tour: hero:") &&
                 !StartsWith(line, "tour: saves after act") && !StartsWith(line, "tour: press ExitButton") &&
                 !StartsWith(line, "tour: no ending") && !StartsWith(line, "tour: skip through the ending"))
            steps.push_back(FirstAndLastProgress(line));
    }
    const std::vector<std::string> expected = ExpectedSteps(world.runtime());
    ASSERT_GE(steps.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(steps.begin() + 1, steps.begin() + 1 + static_cast<long>(expected.size())),
              expected)
        << "the loader's lines left out";
    EXPECT_NE(std::find(steps.begin(), steps.end(), "tour: scene 1 'Home', loaded directly"), steps.end())
        << "the last arena leads home";

    // Each story level's cleared screen shows its tally before the button is pressed.
    std::size_t tally = 0;
    for (int act = 1; act <= LevelTour::kActs; ++act) {
        for (int slot = 1; slot <= 5; ++slot) {
            if (!world.runtime().project.SceneByIndex(LevelTour::FirstSceneOfAct(act) + slot - 1)) continue;
            ASSERT_LT(tally, tallies.size());
            const std::string title =
                "tour: level cleared: Act " + std::to_string(act) + " - " + std::to_string(slot) + " Cleared, chests ";
            EXPECT_TRUE(StartsWith(tallies[tally++], title)) << tallies[tally - 1];
        }
    }
    EXPECT_EQ(tally, tallies.size());

    auto progress = SaveSystem::LoadGameData();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->levelsCleared, 18) << "the story levels";
    EXPECT_GT(progress->gemsCollected, 0) << "the gems picked up on the way are saved";
    auto shop = SaveSystem::LoadShopData();
    ASSERT_TRUE(shop);
    EXPECT_GT(shop->coinsCollected, 0) << "and so are the coins";
    EXPECT_EQ(data()->CurrentLevel, 1);

    // What the per-act runs start from is what this run left at each act's end.
    for (int act = 1; act <= LevelTour::kActs; ++act) {
        const std::string name = "after-act-" + std::to_string(act);
        for (const char* file : {"gameplay.data", "shop.data"}) {
            ASSERT_TRUE(std::filesystem::exists(written / name / file)) << name << "/" << file;
            EXPECT_EQ(Bytes(written / name / file), Bytes(kCommittedSaves / name / file))
                << name << "/" << file << " differs from the committed one: run scripts/record-levels.sh";
        }
    }
    std::filesystem::remove_all(written);
}

namespace {
// Where everything in the level is, which way it faces and whether it is on, line by line.
std::vector<std::string> LevelState(engine::Runtime& runtime) {
    std::vector<std::string> lines;
    char line[256];
    for (const auto& object : runtime.scenes.active().objects()) {
        const engine::Vector3 at = object->transform().position();
        const engine::Vector3 turned = object->transform().eulerAngles();
        std::snprintf(line, sizeof line, "%s at %.4f %.4f turned %.4f %s", object->name().c_str(), at.x, at.y, turned.z,
                      object->activeInHierarchy() ? "on" : "off");
        lines.emplace_back(line);
    }
    return lines;
}

struct LevelStart : LevelTourTest, ::testing::WithParamInterface<int> {
    // The level's first four seconds in the tour, after a home scene that ran for a while and a
    // game that drew random numbers in it.
    std::vector<std::string> PlayedAfter(int homeFrames, int draws) {
        LevelTour tour(world.runtime(), [](const std::string&) {});
        EXPECT_EQ(world.LoadScene(1), "");
        world.Step(homeFrames);
        for (int i = 0; i < draws; ++i) world.runtime().random.Value();
        EXPECT_EQ(world.LoadScene(GetParam()), "");
        world.Step(240);
        return LevelState(world.runtime());
    }
};
} // namespace

// A part of the tour starts from the saves, after a short stay in the home; the whole tour reaches
// the same level after every level before it. What the level's objects draw at random and read from
// the clock as they start must not tell the two apart, or its recording parts from the run.
TEST_P(LevelStart, ALevelPlaysTheSameWhateverRanBeforeIt) {
    const std::vector<std::string> early = PlayedAfter(10, 0);
    const std::vector<std::string> late = PlayedAfter(3000, 7);
    ASSERT_EQ(early.size(), late.size());
    for (std::size_t i = 0; i < early.size(); ++i) ASSERT_EQ(early[i], late[i]) << "object " << i;
}

// Scene 8: hint signs shown at random, a slug waiting a random time between its legs; scene 9: a
// blade swinging by the clock.
INSTANTIATE_TEST_SUITE_P(Levels, LevelStart, ::testing::Values(8, 9));

namespace {
struct SelectionAfterAnAct : LevelTourTest, ::testing::WithParamInterface<int> {
    template <class T> T* Named(const char* name) {
        T* found = world.Find<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Press(const char* name) {
        if (auto* button = Named<engine::Button>(name)) button->Press();
        world.Step(90);
    }
};

// The act's five levels' lists in the record: act 1 owns lists One to Five, act 2 Six to Ten.
std::size_t Count(const GameData& record, int act, bool chests, int level) {
    const std::vector<const SaveList*> kids = {&record.levelOneKidsRescued,   &record.levelTwoKidsRescued,
                                               &record.levelThreeKidsRescued, &record.levelFourKidsRescued,
                                               &record.levelFiveKidsRescued,  &record.levelSixKidsRescued,
                                               &record.levelSevenKidsRescued, &record.levelEightKidsRescued,
                                               &record.levelNineKidsRescued,  &record.levelTenKidsRescued};
    const std::vector<const SaveList*> chest = {&record.levelOneChestsCollected,   &record.levelTwoChestsCollected,
                                                &record.levelThreeChestsCollected, &record.levelFourChestsCollected,
                                                &record.levelFiveChestsCollected,  &record.levelSixChestsCollected,
                                                &record.levelSevenChestsCollected, &record.levelEightChestsCollected,
                                                &record.levelNineChestsCollected,  &record.levelTenChestsCollected};
    return (chests ? chest : kids)[static_cast<std::size_t>((act - 1) * 5 + level)]->size();
}
} // namespace

// The saves the tour leaves after act 1 and after act 2, read by the home's selection screens: the
// acts open by the levels cleared, every level of the acts played is open, each level's chest
// mark is lit when all three of its chests were found, and the act's rescued children are counted.
TEST_P(SelectionAfterAnAct, TheSelectionScreensOpenWhatTheSavesHold) {
    const int act = GetParam();
    for (const auto& entry :
         std::filesystem::directory_iterator(kCommittedSaves / ("after-act-" + std::to_string(act))))
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    auto record = SaveSystem::LoadGameData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelsCleared, 6 * act) << "the story levels cleared";

    ASSERT_EQ(world.LoadScene(1), "");
    world.Step(120);
    auto* home = world.runtime().FindObjectOfType<ScreenManagement::HomeScreen>();
    ASSERT_TRUE(home && home->playButton);
    home->playButton->gameObject().GetComponent<engine::Button>()->Press();
    world.Step(90);
    Press("StoryModeButton");
    ASSERT_TRUE(Named<engine::Button>("Act2Button") && Named<engine::Button>("Act3Button"));
    EXPECT_TRUE(Named<engine::Button>("Act2Button")->interactable) << "act 1 cleared opens act 2";
    EXPECT_EQ(Named<engine::Button>("Act3Button")->interactable, act >= 2) << "act 2 cleared opens act 3";

    auto* levels = world.runtime().FindObjectOfType<ScreenManagement::GameLevelSelectScreen>(true);
    ASSERT_TRUE(levels && levels->levelSelectButtons.size() == 6 && levels->levelSelectChests.size() >= 5 &&
                levels->kidsCounter && levels->backButtonElement);
    for (int shown = 1; shown <= act + 1 && shown <= LevelTour::kActs; ++shown) {
        SCOPED_TRACE("act " + std::to_string(shown));
        Press(("Act" + std::to_string(shown) + "Button").c_str());
        const bool played = shown <= act;
        std::size_t rescued = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            engine::Button* button = levels->levelSelectButtons[static_cast<std::size_t>(slot - 1)].Get();
            ASSERT_TRUE(button);
            // A played act has every level open, the next act its first one only.
            EXPECT_EQ(button->enabled(), played || slot == 1) << "slot " << slot;
            if (!played) continue;
            engine::Image* chest = levels->levelSelectChests[static_cast<std::size_t>(slot - 1)].Get();
            const bool lit = chest && chest->gameObject().activeInHierarchy() && chest->enabled() &&
                             chest->color() == engine::Color{1, 1, 1, 1};
            EXPECT_EQ(lit, Count(*record, shown, true, slot - 1) == 3) << "chest mark of slot " << slot;
            rescued += Count(*record, shown, false, slot - 1);
        }
        if (played) {
            EXPECT_EQ(levels->kidsCounter->text(), std::to_string(rescued) + "/15 Rescued");
        }
        engine::Button* boss = levels->levelSelectButtons[5].Get();
        auto* face = boss ? boss->gameObject().GetComponent<engine::Image>() : nullptr;
        if (face) {
            EXPECT_EQ(face->raycastTarget(), played) << "the boss slot";
        }
        levels->backButtonElement->Press();
        world.Step(90);
    }
}

std::string ActName(const ::testing::TestParamInfo<int>& act) { return "Act" + std::to_string(act.param); }
INSTANTIATE_TEST_SUITE_P(Saves, SelectionAfterAnAct, ::testing::Values(1, 2), ActName);
