// Debug builds stop at once, naming the broken invariant, when a component whose destruction was
// requested is taken into a module's list.
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#ifndef NDEBUG
TEST(ModuleInvariantTest, AComponentWhoseDestructionWasRequestedJoiningAModuleStopsTheDebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    engine::testing::Harness world(options);
    auto* sprite = world.Create("Lamp").AddComponent<engine::SpriteRenderer>();
    auto* render = world.runtime().GetModule<engine::RenderModule>();
    world.runtime().Destroy(sprite); // requested; it goes at the end of the frame
    render->Unregister(*sprite);
    EXPECT_DEATH(render->Register(*sprite), "a component whose destruction was requested joined a module");
}
#endif
