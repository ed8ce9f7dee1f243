/*
 * Checks the six lines of the ending's statistics page against a known save and run state, and
 * that a skip cuts the page short. StatsWorld::Build writes the save, fills the shared data asset,
 * then wires and activates the controller, so it must run before the page is shown. The play time
 * comes from the save file, while kills, score, chests, secrets and children come from the asset.
 * Tests set the totals they compare with after Build and before the page starts.
 */
#include "tests/interface/InterfaceWorld.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/saves/GameData.h"
#include "core/saves/SaveRecordCodec.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/ending/EndingTextController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The statistics page over the game's own data asset, a progress save made from a record and a run
// state: every child rescued, two levels' chests, two secret areas.
struct StatsWorld {
    engine::testing::Harness harness{interfacetest::Options()};
    // Initialised after the harness it needs, and kept because Build writes the save into it.
    std::filesystem::path folder = interfacetest::FreshDataFolder(harness);
    GameManagerDataSO* data = harness.runtime().assets.Load<GameManagerDataSO>("data/GameManagerData.json");
    GameEvent* exitEvent = harness.runtime().assets.Create<GameEvent>("ExitEnding");
    EndingTextController* ending = nullptr;
    std::vector<engine::Text*> lines;
    int exits = 0;

    // Setup sits in a method because ASSERT macros return from the enclosing function and cannot
    // be used in a constructor. With no play time no save is written, which is the case of a
    // player without one.
    void Build(std::optional<float> playTime) {
        ASSERT_NE(data, nullptr);
        if (playTime) {
            GameData record;
            record.totalPlayTime = *playTime;
            const auto bytes = SaveRecordCodec::Encode(record);
            ASSERT_TRUE(bytes.Ok()) << bytes.Error;
            // The stream is a temporary, closed at the end of this statement, so the save is
            // complete on disk before the controller is activated. Binary mode keeps the encoded
            // bytes unchanged.
            std::ofstream(folder / "gameplay.data", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.Bytes.data()),
                       static_cast<std::streamsize>(bytes.Bytes.size()));
        }
        data->EnemiesKilled->SetValue(321);
        data->FinalGameScore->SetValue(98765);
        // SetValue on a list adds an entry rather than replacing the last: s1 and s2 make 2 secret
        // areas, and c1, c2 and c3 over two levels make 3 chests.
        data->SecretAreaLocations->SetValue("s1");
        data->SecretAreaLocations->SetValue("s2");
        data->LevelOneChestsCollected->SetValue("c1");
        data->LevelOneChestsCollected->SetValue("c2");
        data->LevelFifteenChestsCollected->SetValue("c3");
        for (ListVariable* kids :
             {data->LevelOneKidsRescued, data->LevelTwoKidsRescued, data->LevelThreeKidsRescued,
              data->LevelFourKidsRescued, data->LevelFiveKidsRescued, data->LevelSixKidsRescued,
              data->LevelSevenKidsRescued, data->LevelEightKidsRescued, data->LevelNineKidsRescued,
              data->LevelTenKidsRescued, data->LevelElevenKidsRescued, data->LevelTwelveKidsRescued,
              data->LevelThirteenKidsRescued, data->LevelFourteenKidsRescued, data->LevelFifteenKidsRescued}) {
            // The same three names go into each level's own list, so they count again per level:
            // 15 lists of 3 give 45.
            for (const char* kid : {"a", "b", "c"}) kids->SetValue(kid);
        }
        engine::GameObject& object = interfacetest::Dormant(harness, "Ending");
        ending = object.AddComponent<EndingTextController>();
        ending->gameManagerData = data;
        ending->exitEndingEvent = exitEvent;
        // This order fixes the indexes of lines, and the want table has to follow it: 0 is the
        // time, 5 the score.
        engine::Ref<engine::Text>* fields[] = {&ending->totalTimeText,        &ending->totalEnemiesKilledText,
                                               &ending->totalSecretAreasText, &ending->totalChestsFoundText,
                                               &ending->totalKidsRescued,     &ending->totalScoreText};
        for (engine::Ref<engine::Text>* field : fields) {
            engine::GameObject& line = harness.Create("Line");
            line.AddComponent<engine::RectTransform>();
            auto* text = line.AddComponent<engine::Text>();
            // Hidden at first, so a final alpha of 1 shows that the page faded the line in.
            text->SetAlpha(0.0f);
            *field = text;
            lines.push_back(text);
        }
        auto* listener = object.AddComponent<GameEventListener>();
        listener->Event = exitEvent;
        listener->Response.AddListener(&object, [this] { ++exits; });
        object.SetActive(true);
        harness.Step();
    }
};

TEST(EndingStats, ThePageReadsTheSaveAndTheRunLineByLine) {
    // 3725 s is 3600 + 120 + 5, giving 1:02:05: minutes and seconds take two digits, hours are not
    // padded.
    const struct {
        const char* name;
        std::optional<float> playTime;
        const char* time;
    } cases[] = {{"a save of 1 h 2 min 5 s", 3725.0f, "Total Play Time: 1:02:05"},
                 {"no save", std::nullopt, "Total Play Time: 0:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatsWorld world;
        world.Build(c.playTime);
        // The three acts add up to the 36 on the chest line. Setting the totals here keeps the
        // expected text independent of the values in the asset file.
        world.data->Act1TotalChests = 10;
        world.data->Act2TotalChests = 12;
        world.data->Act3TotalChests = 14;
        world.data->TotalSecretAreas = 9;
        world.ending->ShowGameEndingStats();
        world.harness.StepSeconds(1.5f);
        EXPECT_EQ(world.lines[0]->GetText(), "") << "the page waits 2 s";
        world.harness.StepSeconds(16.0f);
        const char* want[] = {c.time,
                              "Enemies Slain: 321",
                              "Secret Areas Found: 2 of 9",
                              "Chests Opened: 3 of 36",
                              "Kids Rescued: 45 of 45",
                              "Total Score: 98765"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(world.lines[i]->GetText(), want[i]);
            EXPECT_FLOAT_EQ(world.lines[i]->alpha(), 1.0f) << want[i];
        }
    }
}

TEST(EndingStats, ASkipStopsThePageAtOnceAndLeavesOnce) {
    StatsWorld world;
    world.Build(100.0f);
    world.ending->ShowGameEndingStats();
    world.harness.StepSeconds(6.5f); // the title and the first line are in, the second is fading
    world.ending->SkipEnding();
    world.ending->SkipEnding();
    // This reaches 18.5 s, later than the 17.5 s at which the unskipped page is complete, so an
    // empty third line means the page stopped and was not merely slow.
    world.harness.StepSeconds(12.0f);
    EXPECT_EQ(world.lines[2]->GetText(), "") << "no line after the skip";
    EXPECT_FLOAT_EQ(world.lines[0]->alpha(), 0.0f);
    EXPECT_EQ(world.exits, 1);
}

} // namespace
