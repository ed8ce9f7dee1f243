/*
 * Drives Pool, which keeps a list of free objects for each entry and finds the entry by tag: Get
 * takes an object from the list and enables it, Add disables it and puts it back. Objects in use
 * stay under the same container, so the container's child count shows whether anything new was
 * made. The scene starts with five instances, and the tests compare against that number. The last
 * test builds its own pool to check faulty entries.
 */
#include "PoolTestTypes.h"

#include "core/pools/Pool.h"
#include "engine/asset/Prefab.h"
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::Harness;

namespace {
class PoolTest : public ::testing::Test {
protected:
    Harness world{PoolWorld()};
    Pool* pool = nullptr;

    void SetUp() override {
        ASSERT_EQ(world.LoadScene(0), "");
        world.Step(1); // the pool fills before the first frame
        pool = Pool::singleton.Get();
        ASSERT_NE(pool, nullptr);
    }
    // Looks up by entry name, such as "bullets", while Get and Add take the tag, such as "Bullet".
    // A misspelt name throws, which fails the test instead of giving back a reference to nothing.
    PoolItem& Item(const char* name) {
        for (PoolItem& item : pool->items) {
            if (item.name == name) return item;
        }
        throw std::runtime_error(name);
    }
    std::size_t ContainerChildren() { return world.Find("Pooled")->transform().childCount(); }
};
} // namespace

TEST_F(PoolTest, StartMakesTheInstancesUnderTheContainer) {
    struct Case {
        const char* item;
        std::size_t count;
        bool active;
    };
    // Dust stays active while it is free, so being active does not prove that an object is in use.
    for (Case c :
         {Case{"bullets", 2, false}, Case{"sparks", 1, false}, Case{"dust", 2, true}, Case{"coins", 0, false}}) {
        SCOPED_TRACE(c.item);
        PoolItem& item = Item(c.item);
        ASSERT_EQ(item.pooledItems.size(), c.count);
        for (const auto& object : item.pooledItems) {
            ASSERT_TRUE(object);
            EXPECT_EQ(object->activeSelf(), c.active);
            EXPECT_EQ(object->transform().parent(), &world.Find("Pooled")->transform());
        }
    }
    // 2 bullets + 1 spark + 2 dust + 0 coins = 5.
    EXPECT_EQ(ContainerChildren(), 5u);
    EXPECT_EQ(Item("dust").pooledItems[0]->tag(), "Dust"); // the tag of a template made from another
}

TEST_F(PoolTest, TwoInstancesThenNoneAndTheReturnedOneComesBack) {
    GameObject* first = pool->Get("Bullet");
    GameObject* second = pool->Get("Bullet");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf());
    // The bullets entry has two objects and may not grow, so a third request gives null.
    EXPECT_EQ(pool->Get("Bullet"), nullptr);
    pool->Add(first, "Bullet");
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->Get("Bullet"), first);
    // Still five: the object came back from the list and no copy was made.
    EXPECT_EQ(ContainerChildren(), 5u);
}

TEST_F(PoolTest, TheMostRecentlyReturnedIsTakenFirst) {
    GameObject* a = pool->Get("Bullet");
    GameObject* b = pool->Get("Bullet");
    pool->Add(a, "Bullet");
    pool->Add(b, "Bullet");
    // The free list works as a stack: a then b went in, so b then a come out.
    EXPECT_EQ(pool->Get("Bullet"), b);
    EXPECT_EQ(pool->Get("Bullet"), a);
}

TEST_F(PoolTest, OnlyAnExpandableEntryGrows) {
    GameObject* made = pool->Get("Spark");
    // The only spark is already out, so this call has to make a second one.
    GameObject* grown = pool->Get("Spark");
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, made);
    EXPECT_TRUE(grown->activeSelf());
    EXPECT_EQ(grown->transform().parent(), &world.Find("Pooled")->transform());
    // The five from the start plus the grown spark.
    EXPECT_EQ(ContainerChildren(), 6u);
    pool->Add(made, "Spark");
    pool->Add(grown, "Spark");
    EXPECT_EQ(Item("sparks").pooledItems.size(), 2u); // beyond its amount of 1
    EXPECT_EQ(pool->Get("Spark"), grown);
    EXPECT_EQ(pool->Get("Spark"), made);
    EXPECT_EQ(ContainerChildren(), 6u);

    // An excluded entry made nothing at start, but may still grow.
    GameObject* coin = pool->Get("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->tag(), "Coin");
}

TEST_F(PoolTest, AnUnknownTagGivesNoneAndIsNotTakenBack) {
    EXPECT_EQ(pool->Get("Nothing"), nullptr);
    GameObject& stray = world.Create("Stray");
    pool->Add(&stray, "Nothing");
    // With no entry for the tag, Add leaves the object as it was and does not even disable it.
    EXPECT_TRUE(stray.activeSelf());
    pool->Add(nullptr, "Bullet");
    // The null was not stored; both bullets are still the ones made at the start.
    EXPECT_EQ(Item("bullets").pooledItems.size(), 2u);
}

TEST_F(PoolTest, TakingEnablesAndReturningDisables) {
    GameObject* bullet = pool->Get("Bullet");
    auto* probe = bullet->GetComponent<PooledProbe>();
    // Read after the first Get, so the difference below covers just one return and one take.
    int enables = probe->enables;
    pool->Add(bullet, "Bullet");
    // Trail is a child, so disabling the bullet is enough to make it inactive in the hierarchy.
    EXPECT_FALSE(bullet->transform().Find("Trail")->gameObject().activeInHierarchy());
    EXPECT_EQ(pool->Get("Bullet"), bullet);
    EXPECT_EQ(probe->enables, enables + 1);
}

TEST_F(PoolTest, ASecondReturnDoesNotHandTheObjectOutTwice) {
    GameObject* a = pool->Get("Bullet");
    GameObject* b = pool->Get("Bullet");
    pool->Add(a, "Bullet");
    pool->Add(a, "Bullet"); // e.g. a projectile that hit two things in one step
    // Both bullets were out, so the list was empty; two returns of a leave one entry, not two.
    EXPECT_EQ(Item("bullets").pooledItems.size(), 1u);
    EXPECT_EQ(pool->Get("Bullet"), a);
    // b is still in use, so nothing is left once a is out again.
    EXPECT_EQ(pool->Get("Bullet"), nullptr);

    // Returned after its user switched it off itself: taken back once.
    b->SetActive(false);
    // An inactive object may still be in use, so Add cannot take inactivity as a sign that it was
    // already returned.
    pool->Add(b, "Bullet");
    EXPECT_EQ(pool->Get("Bullet"), b);
}

TEST_F(PoolTest, AFreeObjectDestroyedIsNeverHandedOut) {
    // The back of the list is what the next Get would take, so the destroyed object is the one
    // most likely to be met.
    GameObject* doomed = Item("bullets").pooledItems.back().Get();
    world.runtime().Destroy(doomed);
    world.Step(1);
    GameObject* taken = pool->Get("Bullet");
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, doomed);
    // One of the two bullets is gone and is not replaced, so the list is empty after one take.
    EXPECT_EQ(pool->Get("Bullet"), nullptr);
}

TEST_F(PoolTest, ResetPoolSendsBackEveryObjectInUse) {
    GameObject* a = pool->Get("Bullet");
    GameObject* b = pool->Get("Bullet");
    GameObject* spark = pool->Get("Spark");
    GameObject* free = Item("dust").pooledItems.front().Get(); // free, yet active
    pool->ResetPool();
    for (GameObject* used : {a, b, spark}) {
        EXPECT_FALSE(used->activeSelf());
        // Exactly one call to Poolable each: the reset asks the object to return itself, and the
        // probe does so through Add.
        EXPECT_EQ(used->GetComponent<PooledProbe>()->returns, 1);
    }
    EXPECT_EQ(Item("bullets").pooledItems.size(), 2u);
    EXPECT_EQ(Item("sparks").pooledItems.size(), 1u);
    EXPECT_EQ(Item("dust").pooledItems.size(), 2u);
    // A free object that is active must be left alone by the reset.
    EXPECT_TRUE(free->activeSelf());
}

TEST(PoolSetupTest, EntriesSharingATagAreReportedAndTakeBackOnce) {
    Harness world(PoolWorld());
    auto* bullet = world.runtime().assets.Load<engine::Prefab>("prefabs/Bullet.prefab.json");
    GameObject& container = world.Create("Container");
    auto* pool = world.Create("Pool").AddComponent<Pool>();
    // The singleton is set as soon as the component is added, before the step that fills the pool.
    EXPECT_EQ(Pool::singleton.Get(), pool);
    pool->poolContainer = &container;
    pool->items = {PoolItem{"first", bullet, false, false, 1, false, {}},
                   PoolItem{"second", bullet, false, false, 1, false, {}},
                   PoolItem{"empty", nullptr, false, false, 1, false, {}}};
    world.Step(1);
    EXPECT_TRUE(world.LogContains("Pool items 'first' and 'second' share the tag 'Bullet'"));
    EXPECT_TRUE(world.LogContains("Pool item 'empty' has no prefab"));
    GameObject* a = pool->Get("Bullet");
    // The first entry has only one object, so this one comes from the second entry with the same
    // tag.
    GameObject* b = pool->Get("Bullet");
    ASSERT_NE(b, nullptr);
    pool->Add(a, "Bullet");
    pool->Add(b, "Bullet");
    // A return goes to the first entry with the tag, so 1 + 1 objects end up there and the second
    // entry stays empty.
    EXPECT_EQ(pool->items[0].pooledItems.size(), 2u);
    EXPECT_TRUE(pool->items[1].pooledItems.empty());
}
