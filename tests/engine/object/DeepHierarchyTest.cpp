#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
constexpr int kDepth = 2000;

// A scene of one chain of objects, each the child of the one before, each one unit right and half
// a unit up from its parent; the last holds a collider.
fs::path WriteChain() {
    fs::path root = fs::path(PLATFORMER_BINARY_DIR) / "test-deep-chain";
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    std::ofstream out(root / "scenes" / "Chain.scene.json");
    out << R"({"objects": [{"id": "o0", "name": "Link0"})";
    for (int i = 1; i < kDepth; ++i) {
        out << R"(, {"id": "o)" << i << R"(", "name": "Link)" << i << R"(", "parent": "o)" << i - 1
            << R"(", "position": [1, 0.5])";
        if (i == kDepth - 1) out << R"(, "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2]}}])";
        out << "}";
    }
    out << "]}";
    return root;
}
} // namespace

// Positions along a deep chain follow every change of a link above them, however deep.
TEST(DeepHierarchyTest, AChainTwoThousandDeepLoadsStepsAndFollowsItsLinks) {
    engine::testing::HarnessOptions options;
    options.contentRoot = WriteChain();
    engine::testing::Harness world(options);
    ASSERT_EQ(world.LoadScene("scenes/Chain.scene.json"), "");
    world.Step(60);
    engine::GameObject* leaf = world.runtime().Find("Link" + std::to_string(kDepth - 1));
    engine::GameObject* middle = world.runtime().Find("Link1000");
    engine::GameObject* top = world.runtime().Find("Link0");
    ASSERT_TRUE(leaf && middle && top);
    EXPECT_FLOAT_EQ(leaf->transform().position().x, kDepth - 1.0f);
    EXPECT_FLOAT_EQ(leaf->transform().position().y, (kDepth - 1.0f) * 0.5f);

    top->transform().SetPosition({100, 0, 0});
    EXPECT_FLOAT_EQ(leaf->transform().position().x, 100.0f + kDepth - 1.0f);
    middle->transform().SetLocalPosition({-999, 0.5f, 0});
    EXPECT_FLOAT_EQ(leaf->transform().position().x, 100.0f + kDepth - 1.0f - 1000.0f);
    top->transform().SetLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(leaf->transform().position().y, (kDepth - 1.0f));
    world.Step(3); // at least one physics step
    auto* box = leaf->GetComponent<engine::BoxCollider2D>();
    EXPECT_NEAR(box->bounds().center.x, leaf->transform().position().x, 1e-2f);
}
