/*
 * Recomputes the layer's x from the camera each frame instead of adding up steps, so only scroll
 * accumulates.
 */
#include "world/background/ParallaxController.h"

#include "engine/camera/Camera.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

void ParallaxController::Start() {
    mainCamera = engine::Camera::main();
    SpritePos = transform().position();
    offsetX = SpritePos.x;
}

void ParallaxController::LateUpdate() {
    if (!mainCamera) return;
    scroll += autoScroll;
    // With speed 0.5, a camera at 10, scroll 1 and a starting x of 3, the layer stands at 9.
    const float x = mainCamera->transform().position().x * speed + scroll + offsetX;
    // The height is kept, but z is set to 0 on every frame.
    transform().SetPosition({x, transform().position().y, 0.0f});
}

void ParallaxController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ParallaxController, engine::Behaviour>("ParallaxController")
        .Field("speed", &ParallaxController::speed)
        .Field("autoScroll", &ParallaxController::autoScroll)
        .Field("scroll", &ParallaxController::scroll);
}
