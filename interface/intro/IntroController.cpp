/*
 * Moves the camera to an end point and raises events on the way. Awake fixes the target,
 * StartGameIntro sets the flag that lets Update move the camera, and Update clears it on arrival.
 * StartExitEnemiesSequence runs apart from this travel and raises its event after a delay of its
 * own.
 */
#include "interface/intro/IntroController.h"

#include "core/events/GameEvent.h"
#include "engine/camera/Camera.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void IntroController::Awake() {
    // The position is copied once, so moving camEndPoint later does not redirect the camera.
    if (camEndPoint) _currentTarget = camEndPoint->position();
}

void IntroController::StartGameIntro() {
    IntroInitializedEvent.Invoke();
    _moveCamera = true;
}

void IntroController::Update() {
    if (!_moveCamera || !mainCamera) return;
    engine::Transform& camera = mainCamera->transform();
    camera.SetPosition(
        engine::Vector3::MoveTowards(camera.position(), _currentTarget, speed * engine::Time::deltaTime()));
    _distance = (_currentTarget - camera.position()).sqrMagnitude();
    const float x = camera.position().x;
    // x stays beyond the mark on later frames, so the flag is what limits the event to a single
    // raise. The same holds for the enemies' mark below.
    if (!_startIntroSequence && x > kStartSequenceX) {
        _startIntroSequence = true;
        if (IntroStartEvent) IntroStartEvent->Raise();
    }
    if (!_enemiesSequence && x > kEnemiesSequenceX) {
        _enemiesSequence = true;
        if (IntroEnemiesSequenceEvent) IntroEnemiesSequenceEvent->Raise();
    }
    // Both sides are squared, which saves a root: with endRange 5 the travel ends when _distance
    // drops below 25.
    if (_distance < endRange * endRange) {
        _moveCamera = false;
        if (IntroEndEvent) IntroEndEvent->Raise();
    }
}

void IntroController::StartExitEnemiesSequence(float amount) { StartRoutine(ExitEnemiesAfter(amount)); }

engine::Routine IntroController::ExitEnemiesAfter(float amount) {
    co_await engine::WaitForSeconds{amount};
    if (IntroEnemiesExitEvent) IntroEnemiesExitEvent->Raise();
}

void IntroController::Reflect(engine::TypeRegistry& registry) {
    using Self = IntroController;
    registry.Add<IntroController, engine::Behaviour>("IntroController")
        .Field("mainCamera", &Self::mainCamera)
        .Field("camEndPoint", &Self::camEndPoint)
        .Field("speed", &Self::speed)
        .Field("endRange", &Self::endRange)
        .Field("IntroStartEvent", &Self::IntroStartEvent)
        .Field("IntroEndEvent", &Self::IntroEndEvent)
        .Field("IntroEnemiesSequenceEvent", &Self::IntroEnemiesSequenceEvent)
        .Field("IntroEnemiesExitEvent", &Self::IntroEnemiesExitEvent)
        .Field("TriggerSkipIntroEvent", &Self::TriggerSkipIntroEvent)
        .Field("IntroInitializedEvent", &Self::IntroInitializedEvent)
        .Method("StartGameIntro", &Self::StartGameIntro)
        .Method("StartExitEnemiesSequence", &Self::StartExitEnemiesSequence);
}
