/*
 * Activates the blocks in list order from a coroutine, spawnTime seconds apart. _isPlaying is set
 * before the routine starts and cleared when it ends.
 */
#include "world/hazards/StompController.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

void StompController::PerformStomp() {
    if (_isPlaying) return;
    _isPlaying = true;
    StartRoutine(Stomp());
}

engine::Routine StompController::Stomp() {
    while (true) {
        // Tested after the wait, so with three blocks at 1 second they wake at 0, 1 and 2, and the
        // run ends at about 3.
        if (_stompIndex >= static_cast<int>(stompObjects.size())) {
            _stompIndex = 0;
            _isPlaying = false;
            co_return;
        }
        if (auto* block = stompObjects[static_cast<std::size_t>(_stompIndex)].Get()) block->SetActive(true);
        ++_stompIndex;
        co_await engine::WaitForSeconds{spawnTime};
    }
}

void StompController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<StompController, engine::Behaviour>("StompController")
        .Field("spawnTime", &StompController::spawnTime)
        .Field("stompObjects", &StompController::stompObjects)
        .Method("PerformStomp", &StompController::PerformStomp);
}
