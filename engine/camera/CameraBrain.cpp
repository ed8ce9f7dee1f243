#include "engine/camera/CameraBrain.h"

#include "engine/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/object/Transform.h"

#include <algorithm>

namespace engine {

void CameraBrain::Register(FollowCamera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void CameraBrain::Unregister(FollowCamera& camera) { std::erase(_cameras, &camera); }

void CameraBrain::Register(Camera& camera) {
    if (std::find(_views.begin(), _views.end(), &camera) == _views.end()) _views.push_back(&camera);
}

void CameraBrain::Unregister(Camera& camera) { std::erase(_views, &camera); }

Camera* CameraBrain::mainCamera() const {
    for (Camera* camera : _views) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

FollowCamera* CameraBrain::liveCamera() const {
    FollowCamera* live = nullptr;
    for (FollowCamera* camera : _cameras) {
        if (!live || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->enableSequence() > live->enableSequence())) {
            live = camera;
        }
    }
    return live;
}

void CameraBrain::UpdateCamera(Runtime& runtime) {
    float dt = runtime.time.deltaTime;
    for (FollowCamera* camera : _cameras) camera->StepCamera(dt);
    FollowCamera* live = liveCamera();
    Camera* main = Camera::main();
    if (!live || !main) return;
    main->transform().SetPosition(live->transform().position() + live->noiseOffset());
    main->orthographicSize = live->orthographicSize;
}

} // namespace engine
