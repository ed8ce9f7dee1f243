/*
 * Passes the controller to the save system and registers its references with the type registry.
 * The registered names are those of the controller's members, which can differ from the record's:
 * swapWeaponPositionRef here feeds swapWeaponButtonPosition there.
 */
#include "core/saves/ControlOptionsController.h"

#include "core/saves/SaveSystem.h"
#include "engine/reflection/TypeBuilder.h"

// The whole controller is handed over, matching the ControlOptionsData constructor, which reads
// every reference from such an object.
void ControlOptionsController::SaveData() { SaveSystem::SaveControlOptionsData(*this); }

void ControlOptionsController::Reflect(engine::TypeRegistry& registry) {
    using Self = ControlOptionsController;
    // Each string is paired by hand with its member, so a new reference needs a line here as well
    // as in the class. SaveData is registered too, which puts it in the registry beside the
    // fields.
    registry.Add<ControlOptionsController, engine::Behaviour>("ControlOptionsController")
        .Field("controlsTypeRef", &Self::controlsTypeRef)
        .Field("joystickTypeRef", &Self::joystickTypeRef)
        .Field("fixedJoystickPositionRef", &Self::fixedJoystickPositionRef)
        .Field("jumpButtonPositionRef", &Self::jumpButtonPositionRef)
        .Field("attackButtonPositionRef", &Self::attackButtonPositionRef)
        .Field("dashButtonPositionRef", &Self::dashButtonPositionRef)
        .Field("swapWeaponPositionRef", &Self::swapWeaponPositionRef)
        .Field("skipTextPositionRef", &Self::skipTextPositionRef)
        .Field("switchPositionRef", &Self::switchPositionRef)
        .Field("dPadUpPositionRef", &Self::dPadUpPositionRef)
        .Field("dPadDownPositionRef", &Self::dPadDownPositionRef)
        .Field("dPadLeftPositionRef", &Self::dPadLeftPositionRef)
        .Field("dPadRightPositionRef", &Self::dPadRightPositionRef)
        .Field("dPadLeftScaleRef", &Self::dPadLeftScaleRef)
        .Field("dPadRightScaleRef", &Self::dPadRightScaleRef)
        .Field("attackButtonScaleRef", &Self::attackButtonScaleRef)
        .Field("jumpButtonScaleRef", &Self::jumpButtonScaleRef)
        .Field("dashButtonScaleRef", &Self::dashButtonScaleRef)
        .Field("swapWeaponButtonScaleRef", &Self::swapWeaponButtonScaleRef)
        .Field("skipTextButtonScaleRef", &Self::skipTextButtonScaleRef)
        .Field("switchButtonScaleRef", &Self::switchButtonScaleRef)
        .Method("SaveData", &Self::SaveData);
}
