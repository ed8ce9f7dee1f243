// Debug builds stop at once, naming the broken invariant, when a callback steps the world it is
// called from.
#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

#ifndef NDEBUG
class StepsAgain final : public Behaviour {
public:
    void OnCollisionEnter2D(const Collision2D&) override {
        runtime().GetModule<PhysicsWorld2D>()->FixedStep(runtime(), 0.02f);
    }
};

TEST_F(PhysicsTest, AStepEnteredAgainFromAContactCallbackStopsTheDebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameObject& ground = Make("Ground", {0, 0});
    Box(ground, {100, 10});
    GameObject& crate = Make("Crate", {0, 8});
    Body(crate);
    Box(crate, {4, 4});
    crate.AddComponent<StepsAgain>();
    EXPECT_DEATH(h.Step(120), "a physics step was entered again from one of its own callbacks");
}
#endif

} // namespace
} // namespace physics_test
