/*
 * Passes one type registry to the static Reflect of each switch, gate, sequence and trigger class
 * in turn; a new class needs its own line here to be included.
 */
#include "world/switches/WorldSwitchesTypes.h"

#include "world/switches/CameraSequenceController.h"
#include "world/switches/Gate.h"
#include "world/switches/SequenceRelays.h"
#include "world/switches/SwitchController.h"

void RegisterWorldSwitchesTypes(engine::TypeRegistry& registry) {
    SwitchController::Reflect(registry);
    Gate::Reflect(registry);
    CameraSequenceController::Reflect(registry);
    ObjectSequenceController::Reflect(registry);
    MultipleSequenceController::Reflect(registry);
    TimedEventController::Reflect(registry);
    CollisionTrigger::Reflect(registry);
}
