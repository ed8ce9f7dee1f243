/*
 * Plays a touch of a checkpoint flag through to the save file and back: the flag raises an event,
 * its listener has the controller store the point, and the next entry into the level must start
 * the hero there. EnterLevel has to run before Place, because it creates the hero that Place hands
 * to the controller. The second test skips the touch and writes the stored values itself, to check
 * which of them are refused.
 */
#include "core/events/ObjectGameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/values/FloatVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/StringVariable.h"
#include "tests/world/LevelObjectWorld.h"
#include "world/checkpoints/CheckpointCollision.h"
#include "world/checkpoints/SpawnPointController.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
struct CheckpointTest : LevelObjectWorld {
    engine::GameObject* hero = nullptr;

    // The level's checkpoint record and a flag at (120, 35), in the running level.
    std::pair<SpawnPointController*, CheckpointCollision*> Place() {
        auto& controllerObject = world.Create("SpawnPoints");
        auto* controller = controllerObject.AddComponent<SpawnPointController>();
        controller->gameData = data();
        controller->spawnPointFlagName =
            world.runtime().assets.Load<StringVariable>("values/progress/SpawnPointFlagName.json");
        controller->spawnPointLevel = world.runtime().assets.Load<IntVariable>("values/progress/SpawnPointLevel.json");
        controller->spawnPointX = world.runtime().assets.Load<FloatVariable>("values/progress/SpawnPointX.json");
        controller->spawnPointY = world.runtime().assets.Load<FloatVariable>("values/progress/SpawnPointY.json");
        auto& fireball = world.Create("HeavenFireball");
        controller->heavenFireballController.Reset(&fireball);
        controller->player.Reset(hero);

        auto& flag = world.Create("levelobj_flag");
        flag.transform().SetPosition({120, 35, 0});
        auto* checkpoint = flag.AddComponent<CheckpointCollision>();
        checkpoint->gameManagerData = data();
        // The counter gives each placed flag an event name of its own: checkpoint1 for the first,
        // checkpoint2 for the one placed after the restart.
        auto* announce = Make<ObjectGameEvent>("checkpoint" + std::to_string(++_flags));
        checkpoint->checkpointObjectEvent = announce;
        auto& listener = world.Create("OnCheckpoint");
        auto* relay = listener.AddComponent<ObjectGameEventListener>();
        // Off while Event is assigned, so that the listener is enabled with its event already set;
        // when the component was added it had none.
        relay->SetEnabled(false);
        relay->Event = announce;
        relay->SetEnabled(true);
        relay->ObjectEvent.AddListener(controller, &SpawnPointController::SaveSpawnPoint);
        // The frame runs only after all the wiring, so the components start with data, hero and
        // event in place. The tests read the hero's position right after Place returns, so a
        // stored point must have taken effect by then.
        world.Step(1);
        return {controller, checkpoint};
    }

    void EnterLevel() {
        Enter(2);
        hero = &world.Create("Hero");
        // Differs from the flag's (120, 35) in both x and y, so the position alone tells whether
        // the hero was moved.
        hero->transform().SetPosition({0, 30, 0});
    }
    int _flags = 0;
};
} // namespace

TEST_F(CheckpointTest, AFlagSavesThePointAndAfterDeathTheHeroStartsThere) {
    EnterLevel();
    auto [controller, flag] = Place();
    flag->OnBannerEnter(nullptr);
    EXPECT_TRUE(flag->checkpointActive());
    EXPECT_EQ(data()->SpawnPoint, (engine::Vector3{120, 35, 0}));
    EXPECT_EQ(world.Find("HeavenFireball")->transform().position(), (engine::Vector3{120, 16, 0}));
    auto saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->spawnPointFlagName.value_or(""), "levelobj_flag");
    EXPECT_EQ(saved->spawnPointLevel, 2);
    EXPECT_EQ(saved->spawnPointX, 120.0f);
    EXPECT_EQ(saved->spawnPointY, 35.0f);

    // Touched again: nothing more is announced or saved.
    std::filesystem::remove(File("gameplay.data"));
    // The file was deleted first, so a second save would show by bringing it back.
    flag->OnBannerEnter(nullptr);
    EXPECT_EQ(data()->SpawnPointObjectsActive.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(File("gameplay.data")));
    controller->SaveSpawnPoint(&flag->gameObject()); // put the file back as the touch left it

    // The restart after death keeps the run state; the flag is shown raised and the hero is at it.
    EnterLevel();
    auto [restarted, raised] = Place();
    EXPECT_TRUE(raised->checkpointActive());
    EXPECT_EQ(hero->transform().position(), (engine::Vector3{120, 35, 0}));

    // The level end clears the point and saves.
    restarted->ClearSpawnPointOnLevelEnd();
    // A zero x marks the point as gone: the "x at 0" case of the next test keeps the hero at the
    // level start.
    saved = SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->spawnPointX, 0.0f);
    EXPECT_EQ(saved->spawnPointFlagName.value_or(""), "");
}

TEST_F(CheckpointTest, ASavedPointThatIsNoneOfThisLevelsFlagsStartsTheHeroAtTheLevelStart) {
    struct Case {
        const char* name;
        const char* flag;
        int level;
        float x, y;
        bool moves;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Only the first row is a usable point. Each other row spoils one value of it, such as level 5
    // while the test enters level 2, so a failure points at the one check concerned.
    const Case cases[] = {
        {"this level's flag", "levelobj_flag", 2, 120, 35, true},
        {"another level", "levelobj_flag", 5, 120, 35, false},
        {"x at 0", "levelobj_flag", 2, 0, 35, false},
        {"y at 0", "levelobj_flag", 2, 120, 0, false},
        {"x not a number", "levelobj_flag", 2, nan, 35, false},
        {"y infinite", "levelobj_flag", 2, 120, inf, false},
        {"unknown flag", "no_such_flag", 2, 120, 35, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set once the level's own checkpoint record has read the file, as a save of that point left it.
        EnterLevel();
        // A restart keeps the run state, so a flag raised in an earlier case, such as the first,
        // must not count in the next.
        data()->SpawnPointObjectsActive.clear();
        auto* name = world.runtime().assets.Load<StringVariable>("values/progress/SpawnPointFlagName.json");
        name->SetValue(c.flag);
        world.runtime().assets.Load<IntVariable>("values/progress/SpawnPointLevel.json")->SetValue(c.level);
        world.runtime().assets.Load<FloatVariable>("values/progress/SpawnPointX.json")->SetValue(c.x);
        world.runtime().assets.Load<FloatVariable>("values/progress/SpawnPointY.json")->SetValue(c.y);
        // The values have to be stored before the level is entered again, since the second
        // EnterLevel stands for a return to a saved game.
        GameManager::instance()->UpdateSavedGameData();
        EnterLevel();
        Place();
        engine::Vector3 at = hero->transform().position();
        EXPECT_EQ(at, (c.moves ? engine::Vector3{120, 35, 0} : engine::Vector3{0, 30, 0}));
    }
}
