/*
 * Drops a group's blocks on a clock and, in sequential order, pulls back the one that fell before.
 * Start or StartCollapse raises _canCollapse, Update fires at once and then whenever _clock
 * allows, and Fire lets _order pick who falls. StopCollapse clears that progress, so the next
 * start fires at once again.
 */
#include "world/groups/CollapsibleObjectController.h"

#include "core/data/GameManagerDataSO.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "world/groups/CollapsibleObject.h"

// GameSequenceActive is not consulted here, so playOnStart begins even during a sequence in which
// StartCollapse would refuse.
void CollapsibleObjectController::Start() {
    if (playOnStart) _canCollapse = true;
}

void CollapsibleObjectController::StartCollapse() {
    if (_canCollapse || (gameData && gameData->GameSequenceActive)) return;
    _canCollapse = true;
}

void CollapsibleObjectController::StopCollapse() {
    if (!_canCollapse) return;
    _canCollapse = false;
    _clock.timeElapsed = 0.0f;
    _sequentialIteration = 0;
    _hasStartedCollapsing = false;
    _order.index = 0;
}

void CollapsibleObjectController::Update() {
    if (!_canCollapse) return;
    if (!_hasStartedCollapsing) {
        _hasStartedCollapsing = true;
        Fire();
        // The first firing bypasses Tick, so the frame's time is added by hand, as Tick does after
        // it fires. This keeps the first gap as long as the later ones.
        _clock.timeElapsed += engine::Time::deltaTime();
        return;
    }
    if (_clock.Tick(firingRate, engine::Time::deltaTime())) Fire();
}

void CollapsibleObjectController::Fire() {
    const int count = static_cast<int>(collapsibleObjects.size());
    if (count == 0) return;
    if (firingPattern == FiringPattern::Sequential && _sequentialIteration > 0) {
        // _order.index already points at the block about to fall, so the previous one is a step
        // back, with a wrap: with 3 blocks, index 0 gives 2. The first firing after a start has no
        // predecessor and skips this.
        _prevCollapsibleObjectIndex = _order.index == 0 ? count - 1 : _order.index - 1;
        CollapsibleObject* previous = collapsibleObjects[static_cast<std::size_t>(_prevCollapsibleObjectIndex)].Get();
        if (previous && previous->HasCollapsed()) previous->RetractObject();
    }
    ++_sequentialIteration;
    _order.Fire(firingPattern, count, [this](int i) {
        CollapsibleObject* member = collapsibleObjects[static_cast<std::size_t>(i)].Get();
        if (!member) return;
        // The type lives in the data asset, so Freefall stays set even if the pattern is changed
        // later.
        if (firingPattern == FiringPattern::Simultaneous) member->SetCollapseType(CollapseType::Freefall);
        member->CollapseObject();
    });
}

void CollapsibleObjectController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<CollapsibleObjectController, engine::Behaviour>("CollapsibleObjectController")
        .Field("gameData", &CollapsibleObjectController::gameData)
        .Field("playOnStart", &CollapsibleObjectController::playOnStart)
        .Field("firingPattern", &CollapsibleObjectController::firingPattern)
        .Field("firingRate", &CollapsibleObjectController::firingRate)
        .Field("collapsibleObjects", &CollapsibleObjectController::collapsibleObjects)
        .Method("StartCollapse", &CollapsibleObjectController::StartCollapse)
        .Method("StopCollapse", &CollapsibleObjectController::StopCollapse);
}
