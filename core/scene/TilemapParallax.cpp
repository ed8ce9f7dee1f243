/*
 * Places the layer each frame at a scaled copy of the camera's position. The result comes from the
 * absolute position, not from accumulated steps, so it cannot drift, and the layer's own placement
 * is overwritten.
 */
#include "core/scene/TilemapParallax.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

void TilemapParallax::Start() { _transform = &transform(); }

void TilemapParallax::Update() {
    if (!_camera) return;
    engine::Vector3 at = _camera->position();
    float x = at.x * _relativeMovementX;
    // With the default factors a camera at (10, 4) puts the layer at (3, 1.2); with the lock it
    // takes the camera's full height, giving (3, 4).
    float y = _lockY ? at.y : at.y * _relativeMovementY;
    (_transform ? *_transform : transform()).SetPosition({x, y, 0});
    _newPosition = {x, y};
}

void TilemapParallax::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TilemapParallax, engine::Behaviour>("TilemapParallax")
        .Field("_camera", &TilemapParallax::_camera)
        .Field("_relativeMovementX", &TilemapParallax::_relativeMovementX)
        .Field("_relativeMovementY", &TilemapParallax::_relativeMovementY)
        .Field("_lockY", &TilemapParallax::_lockY);
}
