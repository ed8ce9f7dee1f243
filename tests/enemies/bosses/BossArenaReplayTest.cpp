#include "core/data/EnemyDataSO.h"
#include "core/flow/GameManager.h"
#include "enemies/body/Enemy.h"
#include "engine/input/InputRecording.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/hud/BossUIController.h"
#include "tests/enemies/EnemyWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each arena's committed fight (content/recordings/make_boss_recordings.sh), replayed: on the way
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
    ASSERT_EQ(world.LoadScene(recording.scene), "");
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
            bar = bar || health->anchoredPosition.y == 109.0f;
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
