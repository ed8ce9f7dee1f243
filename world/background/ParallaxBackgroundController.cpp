/*
 * Shifts a layer each frame by a scaled part of the camera's movement and brings it back near the
 * camera when it has drifted a whole picture away. Start finds the camera and measures the
 * picture; LateUpdate does the moving. Between frames lastCamPosition carries the camera position
 * already accounted for, so each camera step is applied once.
 */
#include "world/background/ParallaxBackgroundController.h"

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <cmath>

namespace {
// The picture's size in world units: its texture's pixels over its pixels per unit, or the box a
// renderer without a picture draws.
engine::Vector2 PictureSize(const engine::SpriteRenderer& look) {
    if (!look.sprite) return look.size;
    // A density of zero or less counts as 1, which avoids dividing by zero. At 100 pixels per
    // unit, a texture 1920 pixels wide measures 19.2 units.
    const float perUnit = look.sprite->pixelsPerUnit > 0.0f ? look.sprite->pixelsPerUnit : 1.0f;
    return look.sprite->textureSize() / perUnit;
}
} // namespace

void ParallaxBackgroundController::Start() {
    if (engine::Camera* main = engine::Camera::main()) camTrasform = &main->transform();
    // Without this starting value the first delta would be measured from the default position and
    // the layer would jump.
    if (camTrasform) lastCamPosition = camTrasform->position();
    engine::GameObject* owner = &gameObject();
    if (spritesInChildren) {
        engine::Transform* child = transform().GetChild(0);
        owner = child ? &child->gameObject() : nullptr;
    }
    const auto* look = owner ? owner->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Both sizes then keep their values, and with the default of 0 wrapping stays off.
    if (!look) return;
    const engine::Vector2 size = PictureSize(*look);
    textureUnitSizeX = size.x;
    textureUnitSizeY = size.y;
}

void ParallaxBackgroundController::LateUpdate() {
    // autoScroll is not scaled by time, so this test is what holds the layer still while time is
    // stopped. lastCamPosition is not updated either, so camera movement made meanwhile is applied
    // on the next running frame.
    if (!camTrasform || !(engine::Time::deltaTime() > 0.0f)) return;
    const engine::Vector3 camera = camTrasform->position();
    const engine::Vector3 delta = camera - lastCamPosition;
    _movementVector = {delta.x * parallaxEffectMultiplier.x + autoScroll, delta.y * parallaxEffectMultiplier.y, 0.0f};
    // The movement is subtracted: with a multiplier of 0.5, a camera step of +2 moves the layer by
    // -1, and a positive autoScroll moves it left.
    transform().SetPosition(transform().position() - _movementVector);
    lastCamPosition = camera;

    engine::Vector3 at = transform().position();
    // A size of 0 never wraps: the remainder by it has no meaning.
    if (infiniteHorizontal && textureUnitSizeX > 0.0f && std::fabs(camera.x - at.x) >= textureUnitSizeX) {
        // The remainder is smaller than the picture's width, so the layer ends up less than one
        // width from the camera.
        at.x = camera.x + std::fmod(camera.x - at.x, textureUnitSizeX);
        transform().SetPosition(at);
    }
    if (infiniteVertical && textureUnitSizeY > 0.0f && std::fabs(camera.y - at.y) >= textureUnitSizeY) {
        at.y = camera.y + std::fmod(camera.y - at.y, textureUnitSizeY);
        transform().SetPosition(at);
    }
}

void ParallaxBackgroundController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ParallaxBackgroundController, engine::Behaviour>("ParallaxBackgroundController")
        .Field("spritesInChildren", &ParallaxBackgroundController::spritesInChildren)
        .Field("parallaxEffectMultiplier", &ParallaxBackgroundController::parallaxEffectMultiplier)
        .Field("infiniteHorizontal", &ParallaxBackgroundController::infiniteHorizontal)
        .Field("infiniteVertical", &ParallaxBackgroundController::infiniteVertical)
        .Field("autoScroll", &ParallaxBackgroundController::autoScroll);
}
