// Worlds of many bodies: the flush stays one flat pass and a large pile steps cleanly.
#include "PhysicsTestSupport.h"

#include <pthread.h>

#include <cmath>
#include <string>

namespace physics_test {
namespace {

// Runs fn on a thread with a small stack, so that work nesting one level per collider overflows it.
template <class Fn> void OnSmallStack(Fn fn) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    auto run = [](void* f) -> void* {
        (*static_cast<Fn*>(f))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &fn), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST_F(PhysicsTest, FlushingThousandsOfNewBodiesNeedsNoDeepStack) {
    constexpr int kBodies = 2000;
    for (int i = 0; i < kBodies; ++i) {
        GameObject& crate =
            Make("Crate" + std::to_string(i), {static_cast<float>(i % 100) * 4.0f, static_cast<float>(i / 100) * 4.0f});
        Body(crate);
        Box(crate, {2, 2});
    }
    OnSmallStack([this] { world().Flush(); });
    EXPECT_EQ(world().bodyCount(), static_cast<std::size_t>(kBodies));
    EXPECT_EQ(world().simulatedBodyCount(), static_cast<std::size_t>(kBodies));
}

TEST_F(PhysicsTest, APileOfAThousandBodiesSettlesOnTheGround) {
    GameObject& ground = Make("Ground", {0, -10});
    Box(ground, {1000, 20});
    std::vector<GameObject*> crates;
    for (int i = 0; i < 1000; ++i) {
        GameObject& crate = Make("Crate" + std::to_string(i), {static_cast<float>(i % 50) * 10.0f - 250.0f,
                                                               static_cast<float>(i / 50) * 9.0f + 5.0f});
        Body(crate);
        Box(crate, {8, 8});
        crates.push_back(&crate);
    }
    h.Step(60);
    for (GameObject* crate : crates) {
        Vector2 p = Pos(*crate);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << crate->name();
        EXPECT_GT(p.y, 3.5f) << crate->name() << " sank into the ground";
    }
}

} // namespace
} // namespace physics_test
