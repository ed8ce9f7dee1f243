#include "tests/engine/storage/StorageTestFolder.h"

#include "engine/services/GameService.h"
#include "engine/services/LocalGameService.h"
#include "engine/services/StandInGameService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {
// The answer is checked right after the call, so SignIn has to call back before it returns. The
// folder is captured by value because the service outlives this function. EXPECT is used since
// ASSERT cannot stand in a function that returns a value.
std::unique_ptr<engine::LocalGameService> SignedIn(const std::filesystem::path& folder) {
    auto service = std::make_unique<engine::LocalGameService>([folder] { return folder; });
    bool answer = false;
    service->SignIn([&](bool signedIn) { answer = signedIn; });
    EXPECT_TRUE(answer);
    return service;
}
} // namespace

// The local player's achievements and scores are kept in the data folder: an unlock counts once,
// and a restart finds everything again.
TEST(LocalGameService, UnlocksOnceAndKeepsAcrossARestart) {
    const auto folder = StorageTestFolder();
    {
        auto service = SignedIn(folder);
        service->UnlockAchievement("first_buy");
        service->UnlockAchievement("first_buy");
        service->IncrementAchievement("collector", 2);
        service->IncrementAchievement("collector", 3);
        service->ReportScore("challenge_1", 75000);
    }
    EXPECT_NE(ReadText(folder / engine::LocalGameService::kFileName).find("\"first_buy\""), std::string::npos);
    auto again = SignedIn(folder);
    ASSERT_EQ(again->achievements().count("first_buy"), 1u);
    EXPECT_TRUE(again->achievements().at("first_buy").unlocked);
    // The two increments add up, 2 + 3 = 5, and the sum survives the restart.
    EXPECT_EQ(again->achievements().at("collector").steps, 5);
    EXPECT_EQ(again->leaderboards().at("challenge_1"), std::vector<long long>{75000});
}

TEST(LocalGameService, SignedOutReportsAreDroppedNotQueued) {
    const auto folder = StorageTestFolder();
    auto service = SignedIn(folder);
    service->SignOut();
    EXPECT_FALSE(service->IsSignedIn());
    service->UnlockAchievement("first_buy");
    service->ReportScore("high_score", 10);
    auto again = SignedIn(folder);
    EXPECT_TRUE(again->achievements().empty());
    EXPECT_TRUE(again->leaderboards().empty());
}

// A file that does not decode is kept aside, never written over; no folder means no sign-in.
TEST(LocalGameService, ADamagedFileIsSetAsideAndNoFolderSignsNobodyIn) {
    const auto folder = StorageTestFolder();
    // This reads as JSON, but the entry for a is a bare number, which the service does not take as
    // an achievement.
    WriteText(folder / engine::LocalGameService::kFileName, "{\"achievements\": {\"a\": 3}}");
    auto service = SignedIn(folder);
    EXPECT_TRUE(service->achievements().empty());
    EXPECT_EQ(ReadText(folder / (std::string(engine::LocalGameService::kFileName) + ".bad")),
              "{\"achievements\": {\"a\": 3}}");
    service->UnlockAchievement("first_buy");
    EXPECT_TRUE(SignedIn(folder)->achievements().at("first_buy").unlocked);

    engine::LocalGameService nowhere([] { return std::filesystem::path{}; });
    // Starts as true, so only a real answer can make it false.
    bool answer = true;
    nowhere.SignIn([&](bool signedIn) { answer = signedIn; });
    EXPECT_FALSE(answer);
}

// The module hands the answers over at the end of the frame, never inside the call that asked.
TEST(GameServiceModule, AnswersArriveAtTheEndOfTheFrame) {
    engine::testing::Harness harness({});
    auto* module = harness.runtime().GetModule<engine::GameService>();
    ASSERT_NE(module, nullptr);
    auto& standIn = dynamic_cast<engine::StandInGameService&>(module->backend());
    standIn.signInResult = false;
    int answers = 0;
    bool result = true;
    module->SignIn([&](bool signedIn) {
        ++answers;
        result = signedIn;
    });
    EXPECT_EQ(answers, 0);
    harness.Step();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result);
    // One more frame shows that the answer is handed over once and not repeated.
    harness.Step();
    EXPECT_EQ(answers, 1);
}
