/*
 * Saves each of the five records from controllers filled with awkward values, then has an outside
 * program load the files and print them. Its print must equal NrbfText's dump of the record built
 * from the same controller. SetUpTestSuite looks for the tools and builds that program once; it
 * leaves either a usable exe or a reason in why. SetUp reads why before each test, so a missing
 * tool or a failed build skips the test instead of failing it.
 */
#include "core/saves/ControlOptionsController.h"
#include "core/saves/GameDataController.h"
#include "core/saves/GameOptionsController.h"
#include "core/saves/SaveRecordCodec.h"
#include "core/saves/SaveSystem.h"
#include "core/saves/ShopDataController.h"
#include "core/saves/SoundOptionsController.h"
#include "engine/serialization/NrbfText.h"
#include "tests/core/saves/SaveWorld.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

// The files the game saves, read by the .NET serializer itself (the save-file peer, run with Mono):
// each must load there and dump what the game meant to write. Where Mono is not installed (as in
// CI) these tests skip.
namespace {
// Tries the source folder and then each parent, so /a/b/repo also finds /a/b/shared and /a/shared.
// The loop ends at the root, which is its own parent, without looking there. An empty path means
// nothing was found.
std::filesystem::path PeerSource() {
    for (std::filesystem::path at = PLATFORMER_SOURCE_DIR; !at.empty() && at != at.parent_path();
         at = at.parent_path()) {
        std::filesystem::path source = at / "shared" / "tools" / "save-file-peer" / "GameRecords.cs";
        if (std::filesystem::exists(source)) return source;
    }
    return {};
}

// Success is exit status 0. The command's output is thrown away to keep the test log readable.
bool Runs(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()) == 0; }

// Collects standard output only and ignores the exit status. A command that cannot start or dies
// early gives an empty or short text, which then fails the comparison in ExpectPeerReads.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, got);
        ::pclose(pipe);
    }
    return text;
}

struct SavePeerTest : SaveWorld {
    // Static, because gtest makes a new fixture object for each test while the program is built
    // once for the suite.
    static inline std::filesystem::path exe;
    static inline std::string why;

    static void SetUpTestSuite() {
        std::filesystem::path source = PeerSource();
        // The tools are checked before the source, so with both absent the skip message names the
        // tools.
        if (!Runs("command -v mono") || !Runs("command -v mcs")) {
            why = "mono and mcs are not installed";
        } else if (source.empty()) {
            why = "no shared/tools/save-file-peer beside the repository";
        } else {
            // The build goes into the binary directory and leaves the source tree untouched.
            std::filesystem::path dir = std::filesystem::path(PLATFORMER_BINARY_DIR) / "save-peer";
            std::filesystem::create_directories(dir);
            exe = dir / "GameRecords.exe";
            // The single quotes keep paths with spaces in one piece for the shell.
            if (!Runs("mcs -out:'" + exe.string() + "' '" + source.string() + "'")) why = "the peer did not build";
        }
    }

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!why.empty()) GTEST_SKIP() << why;
    }

    // The caller builds intended from the controller it has just saved and must not change that
    // controller in between, or the two sides describe different states.
    template <class R> void ExpectPeerReads(const char* file, const R& intended) {
        std::string dumped = Output("mono '" + exe.string() + "' dump '" + File(file + 1).string() + "'");
        EXPECT_EQ(dumped, engine::NrbfText::Dump(SaveRecordCodec::ToNrbf(intended))) << file;
    }

    template <class T> T* Value(const std::string& name) { return Make<T>(name); }
};
} // namespace

TEST_F(SavePeerTest, EveryRecordTheGameSavesLoadsInTheSerializer) {
    auto& progress = Add<GameDataController>();
    progress.gameScoreRef = IntReference(-12);
    progress.spawnPointX = FloatReference(-0.1f);
    progress.spawnPointY = FloatReference(1e-39f);
    // This list holds a repeat, an empty entry and non-ASCII text. It is linked to two levels and
    // later to the shop, so the same contents are written in several places.
    auto* chests = Make<ListVariable>("chests");
    *chests->Value = {"chest_2_a", "Épée 剣", "", "chest_2_a"};
    progress.levelOneChestsCollectedRef.Variable = chests;
    progress.levelSixChestsCollectedRef.Variable = chests;
    auto* weapon = Make<StringVariable>("weapon");
    weapon->Value = "Sword";
    progress.weaponEquippedName.Variable = weapon;
    auto* reward = Make<BoolVariable>("reward");
    reward->Value = true;
    progress.challengeModeLevelFiveRewardThree.Variable = reward;
    ASSERT_TRUE(SaveSystem::SaveGameData(progress));
    ExpectPeerReads(SaveSystem::kGameDataFile, GameData(progress));

    auto& shop = Add<ShopDataController>();
    shop.itemsPurchasedRef.Variable = chests;
    // The largest 32-bit int, which would show any narrowing or sign error.
    shop.coinsCollectedRef = IntReference(2147483647);
    ASSERT_TRUE(SaveSystem::SaveShopData(shop));
    ExpectPeerReads(SaveSystem::kShopDataFile, ShopData(shop));

    auto& options = Add<GameOptionsController>();
    options.gameDifficultyRef.Variable = weapon;
    options.framesPerSecond = IntReference(60);
    options.weaponAutoPickupRef.Variable = reward;
    ASSERT_TRUE(SaveSystem::SaveGameOptionsData(options));
    ExpectPeerReads(SaveSystem::kGameOptionsFile, GameOptionsData(options));

    auto& controls = Add<ControlOptionsController>();
    auto* position = Make<VectorVariable>("position");
    // Two buttons share this position, so equal arrays have to be written for both.
    position->Value = {-131.0f, 52.25f, 0.0f};
    controls.jumpButtonPositionRef.Variable = position;
    controls.dPadRightPositionRef.Variable = position;
    controls.switchButtonScaleRef = FloatReference(0.7f);
    ASSERT_TRUE(SaveSystem::SaveControlOptionsData(controls));
    ExpectPeerReads(SaveSystem::kControlOptionsFile, ControlOptionsData(controls));

    auto& sound = Add<SoundOptionsController>();
    sound.musicEnabledRef.Variable = reward;
    // Left at its default, so the sound record carries one flag that was set and one that was not.
    sound.soundEffectsEnabledRef.Variable = Make<BoolVariable>("effects");
    sound.audioVolumeLevelRef = FloatReference(-6.5f);
    sound.sfxVolumeLevelRef = FloatReference(-80.0f);
    ASSERT_TRUE(SaveSystem::SaveSoundOptionsData(sound));
    ExpectPeerReads(SaveSystem::kSoundOptionsFile, SoundOptionsData(sound));
}
