/*
 * Moves the hero to the run's starting point, starts the ending track and turns its end, or a
 * skip, into a game event. Start fills in unbound references, so it has to run before
 * StartGameEndingController when the level binds none. The _subscribed flag ties the rest
 * together: it is set along with the listener on the track's end and cleared through Unsubscribe.
 */
#include "interface/ending/GameEndingController.h"

#include "core/audio/MusicPlayer.h"
#include "core/events/GameEvent.h"
#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "hero/Agent.h"

// The hero and the music belong to the level around the ending, which a prefab cannot name: when
// the level does not bind them they are found once here.
void GameEndingController::Start() {
    if (!_musicPlayer) _musicPlayer = runtime().FindObjectOfType<MusicPlayer>();
    if (!player) player = runtime().FindObjectOfType<Agent>();
    if (!playerTransform && player) playerTransform = &player->RootObject().transform();
}

void GameEndingController::StartGameEndingController() {
    // Without a starting point the hero stays where it is, but its scale is still reset.
    if (playerTransform && RunStartingPoint) playerTransform->SetPosition(RunStartingPoint->position());
    if (playerTransform) playerTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (!_musicPlayer) return;
    _musicPlayer->PlayGameEndingTrack();
    // Starting again while subscribed plays the track but adds no second listener.
    if (!_subscribed) _musicPlayer->OnTrackEndEvent.Add(this, &GameEndingController::TrackEnded);
    _subscribed = true;
}

void GameEndingController::Unsubscribe() {
    if (_subscribed && _musicPlayer) _musicPlayer->OnTrackEndEvent.Remove(this, &GameEndingController::TrackEnded);
    _subscribed = false;
}

void GameEndingController::TrackEnded() {
    // The listener goes before the event is raised, so a response that starts the ending again can
    // subscribe afresh and is not undone afterwards.
    Unsubscribe();
    if (EndingMusicEndedEvent) EndingMusicEndedEvent->Raise();
}

void GameEndingController::SkipEnding() {
    // Once unsubscribed, a track that ends after the skip no longer raises EndingMusicEndedEvent.
    Unsubscribe();
    if (EndingSkippedEvent) EndingSkippedEvent->Raise();
}

void GameEndingController::OnDestroy() { Unsubscribe(); }

void GameEndingController::Reflect(engine::TypeRegistry& registry) {
    using Self = GameEndingController;
    registry.Add<GameEndingController, engine::Behaviour>(kTypeName)
        .Field("player", &Self::player)
        .Field("playerTransform", &Self::playerTransform)
        .Field("RunStartingPoint", &Self::RunStartingPoint)
        .Field("TriggerSkipEndingEvent", &Self::TriggerSkipEndingEvent)
        .Field("EndingMusicEndedEvent", &Self::EndingMusicEndedEvent)
        .Field("EndingSkippedEvent", &Self::EndingSkippedEvent)
        .Field("_musicPlayer", &Self::_musicPlayer)
        .Method("StartGameEndingController", &Self::StartGameEndingController)
        .Method("SkipEnding", &Self::SkipEnding);
}
