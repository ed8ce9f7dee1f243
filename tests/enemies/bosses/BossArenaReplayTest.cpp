#include "core/data/EnemyDataSO.h"
#include "core/flow/GameManager.h"
#include "enemies/body/Enemy.h"
#include "engine/input/InputRecording.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/hud/BossUIController.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// Each arena's committed fight (recorded in the tour by scripts/record-levels.sh), replayed: on the way
// the player sees the boss's title card and its health bar, the boss dies, the defeat card shows,
// and its end reaches the level end.
class BossArenaReplay : public ::testing::TestWithParam<int> {};

TEST_P(BossArenaReplay, FightsTheBossToItsDeathAndTheLevelEnd) {
    engine::testing::Harness world{EnemyWorldOptions()};
    engine::InputRecording recording;
    std::string error;
    const std::string file =
        std::string(PLATFORMER_CONTENT_DIR) + "/recordings/Level" + std::to_string(GetParam()) + ".replay.json";
    ASSERT_TRUE(engine::InputRecording::Load(file, recording, error)) << error;
    // The fight was recorded inside the tour: the hero comes with what the acts before left it
    // (the saves after act 1 also stand for the state arena 7 is met in).
    const int act = (GetParam() - 2) / 6 + 1;
    const auto saves = std::filesystem::path(PLATFORMER_CONTENT_DIR) / "recordings" / "saves" /
                       ("after-act-" + std::to_string(std::max(act - 1, 1)));
    auto* storage = engine::StorageModule::Current();
    ASSERT_TRUE(storage && !storage->DataPath().empty());
    for (const auto& entry : std::filesystem::directory_iterator(saves))
        std::filesystem::copy_file(entry.path(), storage->DataPath() / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(world.LoadScene(1), ""); // the home reads the saves into the game's state
    world.Step(2);
    ASSERT_EQ(world.LoadScene(GetParam()), "");
    world.Step(1); // the tour starts a recording after the level's first frame
    engine::InputReplay::AlignStart(world.runtime(), recording.seed);
    bool title = false, bar = false, bossDown = false, defeatCard = false, levelEnd = false;
    engine::Ref<BossUIController> cards;
    engine::InputReplay replay(recording);
    while (!levelEnd && replay.Step(world.runtime())) {
        if (!cards) {
            cards.Reset(world.runtime().FindObjectOfType<BossUIController>());
            if (!cards) continue; // between a restart's scenes
            cards->OnBossTitleDefeatEndEvent.AddListener(this, [&] {
                GameManager* level = GameManager::instance();
                levelEnd = level && level->endLevelReached();
            });
        }
        title = title || cards->bossTitle->alpha() == 1.0f;
        defeatCard = defeatCard || cards->defeated->alpha() == 1.0f;
        if (auto* health = world.Find<engine::RectTransform>("BossHealthBar"))
            bar = bar || health->anchoredPosition().y == 109.0f;
        for (Enemy* enemy : world.runtime().FindObjectsOfType<Enemy>(true))
            bossDown = bossDown || (enemy->EnemyData && enemy->EnemyData->BossEnemy && enemy->Dead());
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(bar);
    EXPECT_TRUE(bossDown);
    EXPECT_TRUE(defeatCard);
    EXPECT_TRUE(levelEnd) << "stopped at frame " << replay.frame();
}

std::string LevelName(const ::testing::TestParamInfo<int>& level) { return "Level" + std::to_string(level.param); }

INSTANTIATE_TEST_SUITE_P(Arenas, BossArenaReplay, ::testing::Values(7, 13, 19), LevelName);

} // namespace
