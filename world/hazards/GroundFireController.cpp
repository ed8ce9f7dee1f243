/*
 * Activates two rows of objects in step, one pair per wait, through a single routine.
 * PlayGroundFire starts it and _fireIsPlaying blocks a second start until it ends; nothing here
 * turns the flames off again.
 */
#include "world/hazards/GroundFireController.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

#include <string>

// Fire checks its index against the left row only, so equal lengths keep the right row's access in
// range.
void GroundFireController::Awake() {
    if (leftFireObjects.size() == rightFireObjects.size()) return;
    engine::Log::Error("GroundFireController on '" + gameObject().name() + "': leftFireObjects (" +
                       std::to_string(leftFireObjects.size()) + ") and rightFireObjects (" +
                       std::to_string(rightFireObjects.size()) + ") must be as long; it is disabled");
    SetEnabled(false);
}

void GroundFireController::PlayGroundFire() {
    if (_fireIsPlaying || !enabled()) return;
    // The wait is copied, so a change to spawnTime applies from the next run.
    _fireWaitTime = spawnTime;
    _fireIsPlaying = true;
    StartRoutine(Fire());
}

// With three pairs and a wait of 1 second, they light at about 0, 1 and 2, and the run ends at 3.
// An empty slot is skipped but keeps its wait.
engine::Routine GroundFireController::Fire() {
    while (true) {
        if (_fireIndex >= static_cast<int>(leftFireObjects.size())) {
            _fireIndex = 0;
            _fireIsPlaying = false;
            co_return;
        }
        const auto index = static_cast<std::size_t>(_fireIndex);
        if (auto* left = leftFireObjects[index].Get()) left->SetActive(true);
        if (auto* right = rightFireObjects[index].Get()) right->SetActive(true);
        ++_fireIndex;
        co_await engine::WaitForSeconds{_fireWaitTime};
    }
}

void GroundFireController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GroundFireController, engine::Behaviour>("GroundFireController")
        .Field("spawnTime", &GroundFireController::spawnTime)
        .Field("leftFireObjects", &GroundFireController::leftFireObjects)
        .Field("rightFireObjects", &GroundFireController::rightFireObjects)
        .Method("PlayGroundFire", &GroundFireController::PlayGroundFire);
}
