/*
 * Builds the touch-control record from a controller and lists its members by name. The constructor
 * moves values one way, from the controller's references into the record, using the bridge helpers
 * for texts and positions and plain assignment for scales. Fields describes the same 21 members as
 * pairs of a string and a member pointer, so code holding the list can reach each value without
 * naming it.
 */
#include "core/saves/ControlOptionsData.h"

#include "core/saves/BridgeValues.h"
#include "core/saves/ControlOptionsController.h"

ControlOptionsData::ControlOptionsData(const ControlOptionsController& data) {
    // TextOf gives nullopt when no variable is linked, which stays distinct from a linked variable
    // whose text is empty.
    controlsType = TextOf(data.controlsTypeRef);
    joystickType = TextOf(data.joystickTypeRef);
    // PositionOf reads the reference once and splits the vector, so (1, 2, 0) is stored as those
    // three numbers in x, y, z order.
    fixedJoystickPosition = PositionOf(data.fixedJoystickPositionRef);
    jumpButtonPosition = PositionOf(data.jumpButtonPositionRef);
    attackButtonPosition = PositionOf(data.attackButtonPositionRef);
    dashButtonPosition = PositionOf(data.dashButtonPositionRef);
    // From here to the last position, the record's names contain "Button" where the controller's
    // do not, so the pairs have to be matched by eye.
    swapWeaponButtonPosition = PositionOf(data.swapWeaponPositionRef);
    skipTextButtonPosition = PositionOf(data.skipTextPositionRef);
    switchButtonPosition = PositionOf(data.switchPositionRef);
    dPadUpButtonPosition = PositionOf(data.dPadUpPositionRef);
    dPadDownButtonPosition = PositionOf(data.dPadDownPositionRef);
    dPadLeftButtonPosition = PositionOf(data.dPadLeftPositionRef);
    dPadRightButtonPosition = PositionOf(data.dPadRightPositionRef);
    // No helper is needed for scales: the assignment relies on the conversion that FloatReference
    // offers.
    dPadLeftScale = data.dPadLeftScaleRef;
    dPadRightScale = data.dPadRightScaleRef;
    attackButtonScale = data.attackButtonScaleRef;
    jumpButtonScale = data.jumpButtonScaleRef;
    dashButtonScale = data.dashButtonScaleRef;
    swapWeaponButtonScale = data.swapWeaponButtonScaleRef;
    skipTextButtonScale = data.skipTextButtonScaleRef;
    switchButtonScale = data.switchButtonScaleRef;
}

// Each string equals its member's name. A member added to the record needs an entry here as well
// as a line in the constructor, or it will be absent from the list.
const std::vector<SaveField<ControlOptionsData>>& ControlOptionsData::Fields() {
    // Built on the first call and shared by later ones; C++ makes this initialization thread-safe.
    // Being static, the list outlives the call, so returning a reference to it is valid.
    static const std::vector<SaveField<ControlOptionsData>> fields = {
        {"controlsType", &ControlOptionsData::controlsType},
        {"joystickType", &ControlOptionsData::joystickType},
        {"fixedJoystickPosition", &ControlOptionsData::fixedJoystickPosition},
        {"jumpButtonPosition", &ControlOptionsData::jumpButtonPosition},
        {"attackButtonPosition", &ControlOptionsData::attackButtonPosition},
        {"dashButtonPosition", &ControlOptionsData::dashButtonPosition},
        {"swapWeaponButtonPosition", &ControlOptionsData::swapWeaponButtonPosition},
        {"skipTextButtonPosition", &ControlOptionsData::skipTextButtonPosition},
        {"switchButtonPosition", &ControlOptionsData::switchButtonPosition},
        {"dPadUpButtonPosition", &ControlOptionsData::dPadUpButtonPosition},
        {"dPadDownButtonPosition", &ControlOptionsData::dPadDownButtonPosition},
        {"dPadLeftButtonPosition", &ControlOptionsData::dPadLeftButtonPosition},
        {"dPadRightButtonPosition", &ControlOptionsData::dPadRightButtonPosition},
        {"dPadLeftScale", &ControlOptionsData::dPadLeftScale},
        {"dPadRightScale", &ControlOptionsData::dPadRightScale},
        {"attackButtonScale", &ControlOptionsData::attackButtonScale},
        {"jumpButtonScale", &ControlOptionsData::jumpButtonScale},
        {"dashButtonScale", &ControlOptionsData::dashButtonScale},
        {"swapWeaponButtonScale", &ControlOptionsData::swapWeaponButtonScale},
        {"skipTextButtonScale", &ControlOptionsData::skipTextButtonScale},
        {"switchButtonScale", &ControlOptionsData::switchButtonScale},
    };
    return fields;
}
