/*
 * Each frame the main camera moves part of the way to a point beside the player, on the side the
 * player faces. Start looks up the camera's transform and the player's input state once and jumps
 * straight to the right-hand point; Update eases from there. Without a player or a main camera at
 * Start, the camera is left where it is.
 */
#include "world/camera/CameraController.h"

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "hero/input/InputState.h"

#include <algorithm>

void CameraController::Start() {
    if (player) _playerInputState = player->GetComponent<InputState>();
    if (engine::Camera* main = engine::Camera::main()) _camera = &main->transform();
    if (!player || !_camera) return;
    const engine::Vector3 at = player->transform().position();
    _camera->SetPosition({at.x + camXOffset, at.y + camYOffset, at.z + camZPos});
}

void CameraController::Update() {
    if (!player || !_camera) return;
    const engine::Vector3 at = player->transform().position();
    // A player without an InputState counts as facing right.
    const bool facesRight = !_playerInputState || _playerInputState->direction == Directions::Right;
    const float targetX = facesRight ? at.x + camXOffset : at.x - camXOffset;
    // The same side as the start's, so the camera does not drift away from where it began.
    const float targetY = at.y + camYOffset;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 here = _camera->position();
    // The clamp stops a long frame from overshooting: at speed 2 a 0.1 s frame covers 0.2 of the
    // gap, and a frame of 0.5 s or more lands on the target.
    const float x = here.x + (targetX - here.x) * std::clamp(horizontalSpeed * dt, 0.0f, 1.0f);
    const float y = here.y + (targetY - here.y) * std::clamp(verticalSpeed * dt, 0.0f, 1.0f);
    _camera->SetPosition({x, y, camZPos});
}

void CameraController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CameraController, engine::Behaviour>("CameraController")
        .Field("player", &CameraController::player)
        .Field("camZPos", &CameraController::camZPos)
        .Field("camXOffset", &CameraController::camXOffset)
        .Field("camYOffset", &CameraController::camYOffset)
        .Field("horizontalSpeed", &CameraController::horizontalSpeed)
        .Field("verticalSpeed", &CameraController::verticalSpeed);
}
