/*
 * Builds the small world that the rendering tests share, and the helpers that fill it and read its
 * picture. The harness comes first, since its options bring the content root and the test types,
 * and the tagged camera is then created inside it. Tests draw before they call PixelAt(), which
 * reads the target as it stands.
 */
#include "RenderWorld.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"

#include <cmath>

using namespace engine;

void RegisterRenderTestTypes(TypeRegistry& registry) { registry.Add<VisibilityProbe, Behaviour>("VisibilityProbe"); }

engine::testing::HarnessOptions RenderTestOptions() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_SOURCE_DIR "/tests/engine/render/data";
    options.registerTypes = RegisterRenderTestTypes;
    return options;
}

RenderWorld::RenderWorld() : world(RenderTestOptions()) {
    GameObject& cam = world.Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    camera = cam.AddComponent<Camera>();
    camera->orthographicSize = 9;
    camera->backgroundColor = Color::black();
}

SpriteRenderer& RenderWorld::Box(const std::string& name, Vector3 at, Color color, Vector2 size) {
    GameObject& object = world.Create(name);
    object.transform().SetPosition(at);
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->color = color;
    renderer->size = size;
    return *renderer;
}

// Holds only while the camera keeps its starting place and size. World (-6.4, 0.4) reads pixel
// (96, 86).
Color RenderWorld::PixelAt(float worldX, float worldY) {
    return module().ReadPixel(static_cast<int>(std::lround(160 + 10 * worldX)),
                              static_cast<int>(std::lround(90 - 10 * worldY)));
}

Sprite* RenderWorld::LoadSprite(const std::string& path) {
    std::string error;
    auto* sprite = dynamic_cast<Sprite*>(world.runtime().assets.Load(path, nullptr, error));
    // A failed load marks the test as failed but does not end it, so the caller may still receive
    // null.
    EXPECT_NE(sprite, nullptr) << error;
    return sprite;
}

::testing::AssertionResult SameColor(Color expected, Color actual) {
    // A half cannot be stored exactly in 8 bits, so two steps of 255 are allowed for rounding.
    auto near = [](float a, float b) { return std::fabs(a - b) <= 2.0f / 255.0f; };
    // Alpha is not compared.
    if (near(expected.r, actual.r) && near(expected.g, actual.g) && near(expected.b, actual.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ") got (" << actual.r << ", " << actual.g << ", " << actual.b << ")";
}
