#pragma once

#include "engine/camera/Camera.h"
#include "engine/object/Behaviour.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>

// Counts the visibility hooks its object receives.
class VisibilityProbe : public engine::Behaviour {
public:
    int becameVisible = 0;
    int becameInvisible = 0;
    void OnBecameVisible() override { ++becameVisible; }
    void OnBecameInvisible() override { ++becameInvisible; }
};

void RegisterRenderTestTypes(engine::TypeRegistry& registry);
// A headless world on the render test content (tests/engine/render/data).
engine::testing::HarnessOptions RenderTestOptions();

// A 320 x 180 world whose main camera sits at the origin with size 9: one world unit is ten
// pixels and world (x, y) lands on pixel (160 + 10x, 90 - 10y).
class RenderWorld : public ::testing::Test {
protected:
    RenderWorld();

    engine::RenderModule& module() { return *world.runtime().GetModule<engine::RenderModule>(); }
    engine::SpriteRenderer& Box(const std::string& name, engine::Vector3 at, engine::Color color,
                                engine::Vector2 size = {2, 2});
    engine::Color PixelAt(float worldX, float worldY);
    engine::Sprite* LoadSprite(const std::string& path);

    engine::testing::Harness world;
    engine::Camera* camera = nullptr;
};

// Colours compared to the 8-bit precision of the target.
::testing::AssertionResult SameColor(engine::Color expected, engine::Color actual);
