/*
 * Drives a pan out to a target and back with the secondary camera. StartCameraSequence switches
 * the main camera off and sets up the journey, Update moves the secondary camera frame by frame,
 * and Arrive ends the leg by raising destinationReached. The main camera then stays off until
 * ReturnToOriginalTarget is called and the same Update and Arrive have finished the way back.
 * _returnToTarget tells Arrive which leg has ended; the end of the return leg hands the view back
 * and clears the sequence flag.
 */
#include "world/switches/CameraSequenceController.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/SequenceGameEvent.h"
#include "core/utils/Utils.h"
#include "engine/Runtime.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FollowCamera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

void CameraSequenceController::Start() {
    // Unset, the rig works with the camera that is live at the start (the hero's) and its target.
    if (!mainVirtualCamera) {
        auto* brain = runtime().GetModule<engine::CameraBrain>();
        engine::FollowCamera* live = brain ? brain->liveCamera() : nullptr;
        // The secondary camera must not be taken as the main one, or the rig would switch off the
        // very camera it pans.
        if (live != secondaryVirtualCamera.Get()) mainVirtualCamera.Reset(live);
    }
    if (!followTarget && mainVirtualCamera) followTarget = mainVirtualCamera->follow;
    // Waiting, the secondary camera keeps to the hero, so a pan starts where the view is.
    if (secondaryVirtualCamera && !secondaryVirtualCamera->follow)
        secondaryVirtualCamera->SetFollow(followTarget.Get());
    startTime = engine::Time::time();
    _speed = gameData ? gameData->CameraSpeed : 0.0f;
}

// Flat distance from the secondary camera to the target, with depth left out: 3 across and 4 up
// give 5. A missing camera or target gives 0.
float CameraSequenceController::JourneyTo(const engine::Transform* target) const {
    const engine::FollowCamera* camera = secondaryVirtualCamera.Get();
    if (!camera || !target) return 0.0f;
    engine::Vector3 from = camera->transform().position();
    engine::Vector3 to = target->position();
    return std::hypot(to.x - from.x, to.y - from.y);
}

void CameraSequenceController::StartCameraSequence(engine::GameObject* target, const std::string& action) {
    _speed = gameData ? gameData->CameraSpeed : 0.0f;
    startTime = engine::Time::time();
    _returnToTarget = false;
    engine::FollowCamera* main = mainVirtualCamera.Get();
    engine::FollowCamera* secondary = secondaryVirtualCamera.Get();
    if (main) main->SetEnabled(false);
    _sequenceTarget.Reset(target ? &target->transform() : nullptr);
    _sequenceAction = action;
    journeyLength = JourneyTo(_sequenceTarget.Get());
    if (secondary) {
        // With a follow target still set, following would work against the positions that Update
        // sets.
        secondary->SetFollow(nullptr);
        // Taking over the main camera's size keeps the zoom from jumping at the switch.
        if (main) secondary->SetOrthographicSize(main->orthographicSize);
    }
    _animateCamera = true;
}

void CameraSequenceController::ReturnToOriginalTarget() {
    startTime = engine::Time::time();
    _returnToTarget = true;
    _speed = gameData ? gameData->ReturnCameraSpeed : 0.0f;
    // The way back is measured from where the secondary camera stands now and runs at its own
    // speed, ReturnCameraSpeed.
    _sequenceTarget = followTarget;
    journeyLength = JourneyTo(_sequenceTarget.Get());
    _animateCamera = true;
}

void CameraSequenceController::Update() {
    if (!_animateCamera) return;
    engine::FollowCamera* camera = secondaryVirtualCamera.Get();
    engine::Transform* target = _sequenceTarget.Get();
    if (!camera || !target) {
        // Nothing to pan or nothing to pan to: the journey is over where it stands.
        Arrive();
        return;
    }
    _distCovered = (engine::Time::time() - startTime) * _speed;
    // A journey of length 0 is complete, where 0/0 would never arrive.
    _fractionOfJourney = journeyLength > 0.0f ? _distCovered / journeyLength : 1.0f;
    float t = std::clamp(_fractionOfJourney, 0.0f, 1.0f);
    engine::Vector3 here = camera->transform().position();
    engine::Vector3 goal = target->position();
    _newCamPosition = {goal.x, goal.y, here.z};
    // Each step starts from the present position, not from the start of the journey, so the
    // fraction applies to what is left: length 10 at speed 5 gives t = 0.5 after 1 s, which halves
    // the remaining way in that frame. Once t is 1, here after 2 s, the camera lands on the target
    // even if the target has moved meanwhile.
    camera->transform().SetPosition(here + (_newCamPosition - here) * t);
    engine::Vector3 now = camera->transform().position();
    _distance = Utils::GetDistanceBetweenTwoTargets2D({now.x, now.y}, {goal.x, goal.y});
    if (_distance < kArrivedSquared) Arrive();
}

void CameraSequenceController::Arrive() {
    // Cleared before the event, so a handler that calls ReturnToOriginalTarget at once can set it
    // again for the way back.
    _animateCamera = false;
    if (!_returnToTarget) {
        destinationReached.Invoke(_sequenceAction);
        return;
    }
    if (engine::FollowCamera* camera = secondaryVirtualCamera.Get()) camera->SetFollow(followTarget.Get());
    if (engine::FollowCamera* main = mainVirtualCamera.Get()) main->SetEnabled(true);
    // The flag goes down before the event, so a listener that reads it sees the sequence as over.
    if (gameData) gameData->GameSequenceActive = false;
    if (GameSequenceEvent) GameSequenceEvent->RaiseSequenceEvent(false);
}

void CameraSequenceController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CameraSequenceController, engine::Behaviour>("CameraSequenceController")
        .Field("gameData", &CameraSequenceController::gameData)
        .Field("mainVirtualCamera", &CameraSequenceController::mainVirtualCamera)
        .Field("secondaryVirtualCamera", &CameraSequenceController::secondaryVirtualCamera)
        .Field("followTarget", &CameraSequenceController::followTarget)
        .Field("GameSequenceEvent", &CameraSequenceController::GameSequenceEvent)
        .Field("destinationReached", &CameraSequenceController::destinationReached)
        .Method("StartCameraSequence", &CameraSequenceController::StartCameraSequence)
        .Method("ReturnToOriginalTarget", &CameraSequenceController::ReturnToOriginalTarget);
}
