#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine

// A background layer that follows the camera by a share of its movement, optionally scrolling on
// its own and wrapping around its picture's size so that it never runs out.
class ParallaxBackgroundController : public engine::Behaviour {
public:
    bool spritesInChildren = false; // the picture is the first child's, not the object's
    engine::Vector2 parallaxEffectMultiplier;
    bool infiniteHorizontal = false;
    bool infiniteVertical = false;
    float autoScroll = 0.0f; // added to the horizontal movement every frame
    engine::Ref<engine::Transform> camTrasform;
    engine::Vector3 lastCamPosition;
    float textureUnitSizeX = 0.0f;
    float textureUnitSizeY = 0.0f;

    void Start() override;
    void LateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector3 _movementVector;
};
