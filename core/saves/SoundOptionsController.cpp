/*
 * Passes the controller with its four references to SaveSystem and registers them by name along
 * with SaveData. SaveData reports no result and raises no event, so its caller gets no signal when
 * it ends.
 */
#include "core/saves/SoundOptionsController.h"

#include "core/saves/SaveSystem.h"
#include "engine/reflection/TypeBuilder.h"

void SoundOptionsController::SaveData() { SaveSystem::SaveSoundOptionsData(*this); }

void SoundOptionsController::Reflect(engine::TypeRegistry& registry) {
    using Self = SoundOptionsController;
    registry.Add<SoundOptionsController, engine::Behaviour>("SoundOptionsController")
        .Field("musicEnabledRef", &Self::musicEnabledRef)
        .Field("soundEffectsEnabledRef", &Self::soundEffectsEnabledRef)
        .Field("audioVolumeLevelRef", &Self::audioVolumeLevelRef)
        .Field("sfxVolumeLevelRef", &Self::sfxVolumeLevelRef)
        .Method("SaveData", &Self::SaveData);
}
