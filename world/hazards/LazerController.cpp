/*
 * Lights a row of beams one at a time and reports when they have all finished. PerformZaps starts
 * a routine that activates beams by index, while TrackZap separately counts finished beams. The
 * run completes on that count, not when the last beam is lit.
 */
#include "world/hazards/LazerController.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/hazards/LazerZap.h"

// The total is fixed here, so a PerformZaps call before Start lights nothing.
void LazerController::Start() { _totalZaps = static_cast<int>(lazerZaps.size()); }

void LazerController::PerformZaps(const std::string& spawnPoint) {
    if (_running) return;
    if (spawnPoint == "left") {
        _running = true;
        StartRoutine(ZapFromLeft());
    } else if (spawnPoint == "right") {
        _running = true;
        // Counting down starts one past the last index; the left run counts up from the 0 that
        // TrackZap leaves.
        _currentZap = _totalZaps;
        StartRoutine(ZapFromRight());
    }
}

void LazerController::Activate(int index) {
    if (index < 0 || index >= static_cast<int>(lazerZaps.size())) return;
    if (LazerZap* zap = lazerZaps[static_cast<std::size_t>(index)].Get()) zap->gameObject().SetActive(true);
}

engine::Routine LazerController::ZapFromLeft() {
    while (_currentZap < _totalZaps) {
        co_await engine::WaitForSeconds{zapTimer};
        if (_currentZap >= _totalZaps) break;
        Activate(_currentZap);
        ++_currentZap;
    }
    _running = false;
}

// Decrements before activating: with three beams the order is 2, 1, 0, each after a wait of
// zapTimer.
engine::Routine LazerController::ZapFromRight() {
    while (_currentZap > 0) {
        co_await engine::WaitForSeconds{zapTimer};
        if (_currentZap <= 0) break;
        --_currentZap;
        Activate(_currentZap);
    }
    _running = false;
}

// With three beams, the third call stops the routines, then notifies listeners.
void LazerController::TrackZap() {
    ++_zapCounter;
    if (_zapCounter < _totalZaps) return;
    StopZapSequence();
    OnZapsCompleted.Invoke();
    _zapCounter = 0;
    _currentZap = 0;
}

void LazerController::StopZapSequence() {
    StopAllRoutines();
    _running = false;
}

void LazerController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<LazerController, engine::Behaviour>("LazerController")
        .Field("lazerZaps", &LazerController::lazerZaps)
        .Field("zapTimer", &LazerController::zapTimer)
        .Field("OnZapsCompleted", &LazerController::OnZapsCompleted)
        .Method("PerformZaps", &LazerController::PerformZaps)
        .Method("StopZapSequence", &LazerController::StopZapSequence)
        .Method("TrackZap", &LazerController::TrackZap);
}
