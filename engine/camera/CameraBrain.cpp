/*
 * Steps the registered follow cameras each frame, picks the live one and copies its position and
 * size to the main camera. The lists hold plain pointers, so cameras must unregister before they
 * are destroyed.
 */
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
    if (_views.Add(camera, camera._slot)) _mainCameraKnown = false;
}

void CameraBrain::Unregister(Camera& camera) {
    // A negative slot marks a camera that is not listed and must not be used as an index.
    if (camera._slot < 0) return;
    _views.Remove(camera._slot);
    _mainCameraKnown = false;
}

Camera* CameraBrain::mainCamera() const {
    // Kept while it keeps its tag; a camera coming or going, or the tag moving, finds it again.
    if (_mainCameraKnown && _mainCamera && _mainCamera->CompareTag("MainCamera")) return _mainCamera;
    // Cleared first, so a search that finds no tagged camera returns null, not the previous one.
    _mainCamera = nullptr;
    for (Camera* camera : _views.Items()) {
        if (camera->CompareTag("MainCamera")) {
            _mainCamera = camera;
            break;
        }
    }
    _mainCameraKnown = true;
    return _mainCamera;
}

FollowCamera* CameraBrain::liveCamera() const {
    FollowCamera* live = nullptr;
    for (FollowCamera* camera : _cameras) {
        // With equal priorities, enable sequence 7 beats 3.
        if (!live || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->enableSequence() > live->enableSequence())) {
            live = camera;
        }
    }
    return live;
}

void CameraBrain::UpdateCamera(Runtime& runtime) {
    float dt = runtime.time.deltaTime;
    // Every follow camera moves, not just the live one, so one that takes over later has kept up
    // with its target.
    for (FollowCamera* camera : _cameras) camera->StepCamera(dt);
    FollowCamera* live = liveCamera();
    Camera* main = Camera::main();
    if (!live || !main) return;
    // The noise is added only to the main camera; in the follow camera's own position it would
    // pile up and upset the damping.
    main->transform().SetPosition(live->transform().position() + live->noiseOffset());
    main->orthographicSize = live->orthographicSize;
}

} // namespace engine
