/*
 * Exercises the Utils helpers in two groups. Plain tests call the pure ones on tables of inputs
 * and expected results. The DropTest cases run in a loaded scene with a chest and an object pool:
 * a spawn call takes items from the pool, places them at the chest, arms and launches them, and
 * the test reads the active ones back through Out. An item's rotation and probe counters are not
 * reset by a return to the pool.
 */
#include "core/utils/Utils.h"
#include "core/CoreTypes.h"
#include "core/data/CollectibleDataSO.h"
#include "core/interfaces/ISpawnedItem.h"
#include "core/pools/Pool.h"
#include "core/saves/GameData.h"
#include "core/stats/Statistics.h"
#include "engine/asset/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector2;
using engine::Vector3;

namespace {
// A dropped item: counts how it was armed.
class SpawnProbe : public engine::Behaviour, public ISpawnedItem {
public:
    // Both counters only go up, also across reuse from the pool, so tests ask for at least 1
    // rather than exactly 1.
    int delays = 0;
    int allows = 0;
    void StartCollisionDelay() override { ++delays; }
    void AllowCollision() override { ++allows; }
    engine::Rigidbody2D* LaunchBody() override { return gameObject().GetComponent<engine::Rigidbody2D>(); }
};

engine::testing::HarnessOptions DropWorld() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/core/utils/data";
    // The probe is registered next to the core types because the dropped prefabs carry it; no test
    // adds it by hand.
    options.registerTypes = [](engine::TypeRegistry& registry) {
        RegisterCoreTypes(registry);
        registry.Add<SpawnProbe, engine::Behaviour>("SpawnProbe");
    };
    return options;
}

struct DropTest : ::testing::Test {
    engine::testing::Harness world{DropWorld()};
    SpawnCollectiblesDataSO data;
    engine::Transform* chest = nullptr;

    void SetUp() override {
        ASSERT_EQ(world.LoadScene(0), "");
        world.Step(1);
        chest = &world.Find("Chest")->transform();
        data.MultipleCollectibles = {Prefab("prefabs/Coin.prefab.json"), Prefab("prefabs/Gem.prefab.json")};
    }
    engine::Prefab* Prefab(const char* path) { return world.runtime().assets.Load<engine::Prefab>(path); }
    // Out gives back its own vector, so handing items to the pool, which takes them out of the
    // active set, does not disturb the loop. The tag serves as the pool key.
    void ReturnAll() {
        for (engine::GameObject* item : Out()) Pool::singleton->Add(item, item->tag());
    }
    // The items out of the pool: active children of the pool's container.
    std::vector<engine::GameObject*> Out() {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : world.Find("Pooled")->transform().children())
            if (child->gameObject().activeSelf()) out.push_back(&child->gameObject());
        return out;
    }
};
} // namespace

TEST(UtilsTest, AnglesFromVectorsAcrossTheWrap) {
    // The angle runs counterclockwise from +x, so a direction just below the x axis gives 359.994
    // and not -0.006. The rounded form is not wrapped again and can reach 360. A vector as short
    // as 1e-6 counts as zero and gives 0 where its direction would be 45.
    const struct {
        Vector3 dir;
        float angle;
        float rounded;
    } cases[] = {
        {{1, 0, 0}, 0, 0},
        {{0, 1, 0}, 90, 90},
        {{-1, 0, 0}, 180, 180},
        {{0, -1, 0}, 270, 270},
        {{1, -1e-4f, 0}, 359.99429f, 360},
        {{0, 0, 0}, 0, 0},
        {{1e-6f, 1e-6f, 0}, 0, 0},
        {{1, 1, 0}, 45, 45},
        {{-3, -3, 5}, 225, 225},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Utils::GetAngleFromVectorFloat(c.dir), c.angle, 1e-3f) << c.dir.x << "," << c.dir.y;
        EXPECT_EQ(Utils::GetAngleFromVector(c.dir), c.rounded) << c.dir.x << "," << c.dir.y;
    }
    // Whole-number rounding sends halves to the even neighbour.
    float half = std::atan2(std::sin(0.5f * 3.14159265f / 180), std::cos(0.5f * 3.14159265f / 180)) * 57.29578f;
    EXPECT_EQ(std::nearbyint(half), 0.0f);
    // 2.5 is the telling case: rounding halves away from zero would give 3, whereas 3.5 gives 4
    // under either rule.
    EXPECT_EQ(Utils::GetAngleFromVector(Utils::GetVectorFromAngle(2.5f)), 2.0f);
    EXPECT_EQ(Utils::GetAngleFromVector(Utils::GetVectorFromAngle(3.5f)), 4.0f);

    // Angles outside one turn are accepted: 450 is a full turn plus 90, and -90 points down like
    // 270.
    const struct {
        int angle;
        Vector3 v;
    } back[] = {{0, {1, 0, 0}}, {90, {0, 1, 0}}, {180, {-1, 0, 0}}, {-90, {0, -1, 0}}, {450, {0, 1, 0}}};
    for (const auto& c : back) {
        Vector3 v = Utils::GetVectorFromAngleInt(c.angle);
        EXPECT_NEAR(v.x, c.v.x, 1e-5f) << c.angle;
        EXPECT_NEAR(v.y, c.v.y, 1e-5f) << c.angle;
        EXPECT_EQ(v.z, 0.0f);
    }
}

TEST(UtilsTest, DistancesAreSquaredAndLayerMasksGiveTheirTopLayer) {
    EXPECT_EQ(Utils::GetDistanceBetweenTwoTargets({0, 0, 0}, {3, 4, 0}), 25.0f);
    EXPECT_EQ(Utils::GetDistanceBetweenTwoTargets({1, 1, 1}, {2, 3, 4}), 14.0f);
    EXPECT_EQ(Utils::GetDistanceBetweenTwoTargets2D({-1, 0}, {2, 4}), 25.0f);
    // An arrival closer than 0.1 is a squared distance below the callers' 0.010000001.
    EXPECT_LT(Utils::GetDistanceBetweenTwoTargets2D({0, 0}, {0.0999f, 0}), 0.010000001f);

    // The highest set bit wins: bits 8 and 3 together give 8. An empty mask gives -1, and so does
    // one with the sign bit set, which reads as a negative number.
    const struct {
        int mask;
        int layer;
    } masks[] = {{0, -1}, {1, 0}, {2, 1}, {3, 1}, {1 << 8 | 1 << 3, 8}, {1 << 30, 30}, {-1, -1}, {INT32_MIN, -1}};
    for (auto c : masks) EXPECT_EQ(Utils::LayermaskToLayer(c.mask), c.layer) << c.mask;
}

TEST(UtilsTest, TheThreeTimeFormats) {
    // Minutes are not folded into hours, so 6000.5 seconds is 100 minutes, and the fraction is
    // cut: 59.99 stays at 00:59.
    const struct {
        float time;
        const char* clock; // minutes and seconds of a challenge time
    } clocks[] = {{0, "00:00"},     {59.99f, "00:59"}, {60, "01:00"},
                  {75.9f, "01:15"}, {3600, "60:00"},   {6000.5f, "100:00"}};
    for (auto c : clocks) EXPECT_EQ(Utils::FormatTime(c.time), c.clock) << c.time;

    // 3599.5 still gets hundredths and 3600 is the first value with hours. Forced halves go up,
    // 2.5 to 3, unlike the rounded angles.
    const struct {
        float seconds;
        bool force;
        const char* text;
    } plays[] = {
        {12.349f, false, "00:12.34"}, {59.999f, false, "00:59.99"}, {3599.5f, false, "59:59.50"},
        {3600, false, "1:00:00"},     {59.99f, true, "0:00:60"},    {2.5f, true, "0:00:03"},
        {12.5f, true, "0:00:13"},     {3725.25f, false, "1:02:05"}, {0, true, "0:00:00"},
    };
    for (auto c : plays) EXPECT_EQ(Statistics::TimeFormatter(c.seconds, c.force), c.text) << c.seconds;
}

TEST(UtilsTest, RepurchaseCountsAndTextHelpers) {
    // The count is the number after the last underscore: spread_shot_12 gives 12. A missing
    // underscore, an empty or non-numeric tail and a number too big for an int all give 0, while a
    // sign and spaces around the digits are accepted.
    const struct {
        const char* value;
        int count;
    } entries[] = {{"extra_life_2", 2}, {"extra_life", 0}, {"spread_shot_12", 12}, {"dash_", 0},         {"ammo_x", 0},
                   {"noUnderscore", 0}, {"a_-3", -3},      {"a_ 7 ", 7},           {"a_99999999999", 0}, {"", 0}};
    for (auto c : entries) EXPECT_EQ(Utils::GetRepurchaseIntValue(c.value), c.count) << c.value;

    EXPECT_EQ(Utils::ConvertStringToInt("42"), 42);
    EXPECT_EQ(Utils::ConvertStringToInt("4x"), 0);
    // The replacement contains the text searched for, so the search must go on behind what was
    // inserted; starting over at the same place would not end.
    EXPECT_EQ(Utils::ReplaceStringCharacters("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(Utils::ReplaceStringCharacters("abc", "", "x"), "abc");
    EXPECT_EQ(Utils::SplitString("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(UtilsTest, KidsRescuedPerActPreferTheTotals) {
    GameData saved;
    saved.levelOneKidsRescued = {"a", "b"};
    saved.levelFiveKidsRescued = {"c"};
    saved.levelSixKidsRescued = {"d"};
    saved.levelFifteenKidsRescued = {"e", "f", "g"};
    // Only act 2 gets a stored total, so 7 is returned for it. Acts 1 and 3 fall back to adding up
    // level lists: levels one and five give 2 + 1 = 3, level fifteen gives 3. Level six is in
    // neither sum.
    saved.totalAct2KidsRescued = 7;
    EXPECT_EQ(Utils::GetKidsRescued(&saved, 1), 3);
    EXPECT_EQ(Utils::GetKidsRescued(&saved, 2), 7);
    EXPECT_EQ(Utils::GetKidsRescued(&saved, 3), 3);
    EXPECT_EQ(Utils::GetKidsRescued(&saved, 4), 0);
    EXPECT_EQ(Utils::GetKidsRescued(nullptr, 1), 0);
}

TEST_F(DropTest, RandomDirectionIsMinusOneOrZero) {
    int counts[2] = {0, 0};
    for (int i = 0; i < 200; ++i) {
        int d = Utils::RandomDirection();
        ASSERT_TRUE(d == -1 || d == 0) << d;
        ++counts[d + 1];
    }
    // An even draw expects about 100 of each in 200 tries; a floor of 60 is over five standard
    // deviations off, so chance hardly ever trips it.
    EXPECT_GT(counts[0], 60);
    EXPECT_GT(counts[1], 60);
}

TEST_F(DropTest, FlipDirectionTurnsOnlyForANonZeroDirection) {
    engine::GameObject& object = world.Create("walker");
    Utils::FlipDirection(&object, {-2, 0});
    EXPECT_NEAR(object.transform().eulerAngles().y, 180, 1e-3f);
    // y is ignored and an x of 0 leaves the facing alone, so the object stays turned from the call
    // before.
    Utils::FlipDirection(&object, {0, 5});
    EXPECT_NEAR(object.transform().eulerAngles().y, 180, 1e-3f);
    Utils::FlipDirection(&object, {1, 0});
    EXPECT_NEAR(object.transform().eulerAngles().y, 0, 1e-3f);
}

TEST_F(DropTest, ABurstOnEasyDropsBetweenThreeAndTenEachWithItsOwnVelocity) {
    // Start values beyond both ends, so the first burst replaces them. Over 30 bursts both 3 and
    // 10 must turn up, which shows that both limits can be drawn.
    int smallest = 100, largest = 0;
    for (int burst = 0; burst < 30; ++burst) {
        ReturnAll();
        Utils::SpawnCollectibles(chest, &data, false, false, "easy");
        std::vector<engine::GameObject*> out = Out();
        int n = static_cast<int>(out.size());
        smallest = std::min(smallest, n);
        largest = std::max(largest, n);
        for (std::size_t i = 1; i < out.size(); ++i) {
            EXPECT_NE(out[i]->GetComponent<engine::Rigidbody2D>()->velocity(),
                      out[0]->GetComponent<engine::Rigidbody2D>()->velocity());
        }
        for (engine::GameObject* item : out) {
            EXPECT_EQ(item->transform().position(), chest->position());
            EXPECT_GE(item->GetComponent<SpawnProbe>()->allows, 1);
            Vector2 v = item->GetComponent<engine::Rigidbody2D>()->velocity();
            EXPECT_TRUE(v.x >= -90 && v.x <= 90 && v.y >= 60 && v.y <= 120) << v.x << "," << v.y;
        }
    }
    EXPECT_EQ(smallest, 3);
    EXPECT_EQ(largest, 10);
}

TEST_F(DropTest, TheHardRangeAppliesToEveryOtherDifficulty) {
    data.MinSpawnAmountHard = 4;
    data.MaxSpawnAmountHard = 5;
    // Just the exact text "easy" picks the easy range; an empty string and a capital E both fall
    // to the hard one. Limits of 4 and 5 are expected to give five items each time.
    for (const char* difficulty : {"hard", "", "Easy"}) {
        ReturnAll();
        Utils::SpawnCollectibles(chest, &data, true, false, difficulty);
        std::vector<engine::GameObject*> out = Out();
        EXPECT_EQ(out.size(), 5u) << difficulty;
        for (engine::GameObject* item : out) EXPECT_GE(item->GetComponent<SpawnProbe>()->delays, 1);
    }
}

TEST_F(DropTest, AFlippedItemFliesTheOtherWay) {
    // Flipping negates x, so 10 to 20 becomes -20 to -10 with the limits swapped. The range -90 to
    // 90 is its own mirror and must stay within the same limits.
    const struct { float minX, maxX, low, high; } cases[] = {{-90, 90, -90, 90}, {10, 20, -20, -10}};
    for (auto c : cases) {
        data.MinVelocity = {c.minX, 60};
        data.MaxVelocity = {c.maxX, 120};
        for (int i = 0; i < 40; ++i) {
            ReturnAll();
            Utils::SpawnItem("Coin", chest, &data, false, true);
            std::vector<engine::GameObject*> out = Out();
            ASSERT_EQ(out.size(), 1u);
            float x = out[0]->GetComponent<engine::Rigidbody2D>()->velocity().x;
            EXPECT_TRUE(x >= c.low && x <= c.high) << x;
        }
    }
}

TEST_F(DropTest, NothingToDropSpawnsNothingAndRaisesNoError) {
    // Several ways of having nothing to drop are tried in turn: an empty list, an unknown tag, a
    // null entry and no data at all.
    SpawnCollectiblesDataSO empty;
    Utils::SpawnCollectibles(chest, &empty, false, false, "easy");
    Utils::SpawnRandomCollectible(chest, &empty, false, false);
    Utils::SpawnItem("NoSuchTag", chest, &data, false, false);
    empty.MultipleCollectibles = {nullptr};
    Utils::SpawnCollectibles(chest, &empty, false, false, "easy");
    Utils::SpawnRandomCollectible(chest, &empty, false, false);
    Utils::SpawnCollectibles(chest, nullptr, false, false, "easy");
    EXPECT_TRUE(Out().empty());
    // An item without a pickup stays where it was put.
    Utils::SpawnItem("Plain", chest, &data, false, false);
    ASSERT_EQ(Out().size(), 1u);
    EXPECT_EQ(Out()[0]->transform().position(), chest->position());
}

TEST_F(DropTest, ASingleTemplateIsAlwaysTheOneDropped) {
    data.MultipleCollectibles = {Prefab("prefabs/Gem.prefab.json")};
    for (int i = 0; i < 5; ++i) Utils::SpawnRandomCollectible(chest, &data, false, false);
    std::vector<engine::GameObject*> out = Out();
    ASSERT_EQ(out.size(), 5u);
    for (engine::GameObject* item : out) EXPECT_EQ(item->tag(), "Gem");
}

TEST_F(DropTest, ParticleExplosionsEmitFiftyInFrontAndExplosionsTurnFromTheirLastUse) {
    Utils::ParticleTileExplosion("Boom", {5, 6, 0});
    std::vector<engine::GameObject*> out = Out();
    ASSERT_EQ(out.size(), 1u);
    auto* particles = out[0]->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(particles->sortingOrder, 600);
    EXPECT_EQ(particles->particleCount(), 50);
    EXPECT_EQ(out[0]->transform().position(), (Vector3{5, 6, 0}));

    engine::GameObject* boom = out[0];
    Pool::singleton->Add(boom, "Boom");
    // The same object comes out of the pool both times and keeps its rotation, so the second use
    // adds 30 to the 30 already there and ends at 60. Setting the angle instead of turning by it
    // would leave 30.
    Utils::AnimatedExplosion("Boom", chest, nullptr, {0, 0, 30});
    Pool::singleton->Add(boom, "Boom");
    Utils::AnimatedExplosion("Boom", chest, nullptr, {0, 0, 30});
    EXPECT_TRUE(boom->activeSelf());
    EXPECT_NEAR(boom->transform().eulerAngles().z, 60, 1e-3f);
    EXPECT_EQ(boom->transform().position(), chest->position());
}
