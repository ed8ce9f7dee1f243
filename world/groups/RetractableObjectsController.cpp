/*
 * Fires a group of spikes each time its clock runs past retractingRate, beginning with a full wait
 * rather than at once. Update sizes the firing by the list that animatedObjects selects, _order
 * picks the indexes, and Act passes each one to a spike from that same list, which keeps the index
 * in range.
 */
#include "world/groups/RetractableObjectsController.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/groups/RetractableAnimatedObject.h"
#include "world/groups/RetractableObject.h"

void RetractableObjectsController::Update() {
    _canRetract = true;
    if (!_clock.Tick(retractingRate, engine::Time::deltaTime())) return;
    const int count = static_cast<int>(animatedObjects ? retractableAnimatedObjects.size() : retractableObjects.size());
    _order.Fire(retractPattern, count, [this](int i) { Act(i); });
}

// The same call sends a spike out and, on a later turn, back: RetractObject toggles, and
// StartMoving heads for whichever end is next. An empty reference still uses up its turn.
void RetractableObjectsController::Act(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (animatedObjects) {
        if (auto* spike = retractableAnimatedObjects[i].Get()) spike->RetractObject();
    } else if (auto* spike = retractableObjects[i].Get()) {
        spike->StartMoving();
    }
}

void RetractableObjectsController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<RetractableObjectsController, engine::Behaviour>("RetractableObjectsController")
        .Field("animatedObjects", &RetractableObjectsController::animatedObjects)
        .Field("retractPattern", &RetractableObjectsController::retractPattern)
        .Field("retractingRate", &RetractableObjectsController::retractingRate)
        .Field("retractableObjects", &RetractableObjectsController::retractableObjects)
        .Field("retractableAnimatedObjects", &RetractableObjectsController::retractableAnimatedObjects)
        .Method("StartRetracting", &RetractableObjectsController::StartRetracting)
        .Method("StopRetracting", &RetractableObjectsController::StopRetracting);
}
