/*
 * Finds the music player when the menu starts and registers the overlay and four menu events by
 * name.
 */
#include "interface/services/MenuController.h"

#include "core/audio/MusicPlayer.h"
#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"

void MenuController::Start() {
    // A player already held is kept; until one is found, musicPlayer() returns null.
    if (!_musicPlayer) _musicPlayer = runtime().FindObjectOfType<MusicPlayer>();
}

void MenuController::Reflect(engine::TypeRegistry& registry) {
    using Self = MenuController;
    registry.Add<MenuController, engine::Behaviour>("MenuController")
        .Field("overlay", &Self::overlay)
        .Field("CreditsScreenLoadedEvent", &Self::CreditsScreenLoadedEvent)
        .Field("StartIntroEvent", &Self::StartIntroEvent)
        .Field("StartGameEvent", &Self::StartGameEvent)
        .Field("ExitSceneEvent", &Self::ExitSceneEvent);
}
