/*
 * Starts the credits on request: moves the camera, plays the credits track and announces the
 * start, skipping whichever part has no reference set.
 */
#include "interface/ending/CreditsController.h"

#include "core/audio/MusicPlayer.h"
#include "core/events/GameEvent.h"
#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

void CreditsController::Start() {
    // A player assigned beforehand is kept; the search runs only when there is none.
    if (!_musicPlayer) _musicPlayer = runtime().FindObjectOfType<MusicPlayer>();
}

void CreditsController::StartCreditsController() {
    if (mainCamera && cameraStartPoint) mainCamera->SetPosition(cameraStartPoint->position());
    if (_musicPlayer) _musicPlayer->PlayCreditsTrack();
    // Raised last, so that listeners run with the camera already in place and the track already
    // requested.
    if (CreditsStartedEvent) CreditsStartedEvent->Raise();
}

void CreditsController::Reflect(engine::TypeRegistry& registry) {
    using Self = CreditsController;
    registry.Add<CreditsController, engine::Behaviour>(kTypeName)
        .Field("mainCamera", &Self::mainCamera)
        .Field("cameraStartPoint", &Self::cameraStartPoint)
        .Field("CreditsStartedEvent", &Self::CreditsStartedEvent)
        .Field("_musicPlayer", &Self::_musicPlayer)
        .Method("StartCreditsController", &Self::StartCreditsController);
}
