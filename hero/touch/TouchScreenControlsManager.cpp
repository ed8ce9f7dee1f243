/*
 * Puts a table of nine controls through the same few steps: load the saved record or fall back to
 * the defaults, place and size the rectangles, and copy the values into shared variables. Start
 * does this once, UpdateControlPositions repeats it from the saved record, and ResetControls goes
 * back to the defaults. Edit mode recolours the edit copies and stops them acting as buttons, and
 * leaving it triggers a save. The save itself is left to the options controller, so the shared
 * variables have to be filled before it is called.
 */
#include "hero/touch/TouchScreenControlsManager.h"

#include "core/data/MobileControlsDataSO.h"
#include "core/events/GameBoolEvent.h"
#include "core/events/GameEvent.h"
#include "core/saves/ControlOptionsController.h"
#include "core/saves/SaveSystem.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "hero/touch/ControlTypes.h"

#include <array>

namespace {
using Self = TouchScreenControlsManager;
using Data = MobileControlsDataSO;
using Record = ControlOptionsData;

// One control of the layout: its two copies, where the record and the data keep its place and
// size, and the shared values holding the current ones. The fixed joystick has no size.
struct Control {
    Self::Rect Self::*edit;
    Self::Rect Self::*live;
    SavePosition Record::*position;
    // Null means that the control has no size. The loops test only this pointer before they use
    // defaultScale and scaleVariable, so the three must be null together or set together.
    float Record::*scale;
    engine::Vector3 Data::*defaultPosition;
    float Data::*defaultScale;
    // This points to a member that is itself a pointer, so a null variable is still possible and
    // is tested after each lookup.
    VectorVariable* Data::*positionVariable;
    FloatVariable* Data::*scaleVariable;
};

// In the order the record is applied.
const std::array<Control, 9> kControls = {{
    {&Self::fixedJoystick, &Self::fixedJoystickLive, &Record::fixedJoystickPosition, nullptr,
     &Data::FixedJoystickPosition, nullptr, &Data::FixedJoystickPositionVariable, nullptr},
    {&Self::dPadLeftButton, &Self::dPadLeftButtonLive, &Record::dPadLeftButtonPosition, &Record::dPadLeftScale,
     &Data::DPadLeftPosition, &Data::DPadLeftScale, &Data::DPadLeftPositionVariable, &Data::DPadLeftScaleVariable},
    {&Self::dPadRightButton, &Self::dPadRightButtonLive, &Record::dPadRightButtonPosition, &Record::dPadRightScale,
     &Data::DPadRightPosition, &Data::DPadRightScale, &Data::DPadRightPositionVariable, &Data::DPadRightScaleVariable},
    {&Self::jumpButton, &Self::jumpButtonLive, &Record::jumpButtonPosition, &Record::jumpButtonScale,
     &Data::JumpButtonPosition, &Data::JumpButtonScale, &Data::JumpButtonPositionVariable,
     &Data::JumpButtonScaleVariable},
    {&Self::attackButton, &Self::attackButtonLive, &Record::attackButtonPosition, &Record::attackButtonScale,
     &Data::AttackButtonPosition, &Data::AttackButtonScale, &Data::AttackButtonPositionVariable,
     &Data::AttackButtonScaleVariable},
    {&Self::dashButton, &Self::dashButtonLive, &Record::dashButtonPosition, &Record::dashButtonScale,
     &Data::DashButtonPosition, &Data::DashButtonScale, &Data::DashButtonPositionVariable,
     &Data::DashButtonScaleVariable},
    {&Self::switchButton, &Self::switchButtonLive, &Record::switchButtonPosition, &Record::switchButtonScale,
     &Data::SwitchButtonPosition, &Data::SwitchButtonScale, &Data::SwitchButtonPositionVariable,
     &Data::SwitchButtonScaleVariable},
    {&Self::swapWeaponButton, &Self::swapWeaponButtonLive, &Record::swapWeaponButtonPosition,
     &Record::swapWeaponButtonScale, &Data::SwapWeaponButtonPosition, &Data::SwapWeaponButtonScale,
     &Data::SwapWeaponButtonPositionVariable, &Data::SwapWeaponButtonScaleVariable},
    {&Self::skipTextButton, &Self::skipTextButtonLive, &Record::skipTextButtonPosition, &Record::skipTextButtonScale,
     &Data::SkipTextButtonPosition, &Data::SkipTextButtonScale, &Data::SkipTextButtonPositionVariable,
     &Data::SkipTextButtonScaleVariable},
}};

// The up and down parts of the pad are reset with the rest but placed by no control.
struct PadPart {
    // There is no rectangle and no record entry here, which is why these parts are kept out of
    // kControls: ResetControls only sets their shared positions.
    engine::Vector3 Data::*defaultPosition;
    VectorVariable* Data::*positionVariable;
};
const std::array<PadPart, 2> kPadParts = {{{&Data::DPadUpPosition, &Data::DPadUpPositionVariable},
                                           {&Data::DPadDownPosition, &Data::DPadDownPositionVariable}}};

constexpr engine::Color kEditColor{0.0f, 1.0f, 235.0f / 255.0f, 1.0f};

// Null is accepted, so callers can pass the content of an empty reference without a test of their
// own.
void Place(engine::RectTransform* rect, engine::Vector2 position) {
    if (rect) rect->SetAnchoredPosition(position);
}

void Size(engine::RectTransform* rect, float scale) {
    // One factor serves all three axes, so a control keeps its proportions: a scale of 1.5 gives
    // (1.5, 1.5, 1.5).
    if (rect) rect->transform().SetLocalScale({scale, scale, scale});
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void TouchScreenControlsManager::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TouchScreenControlsManager, engine::Behaviour>("TouchScreenControlsManager")
        .Field("mobileControlsData", &Self::mobileControlsData)
        .Field("controlOptionsController", &Self::controlOptionsController)
        .Field("directionalPadObject", &Self::directionalPadObject)
        .Field("fixedJoystickObject", &Self::fixedJoystickObject)
        .Field("actionButtonsObject", &Self::actionButtonsObject)
        .Field("resizeButtonImage", &Self::resizeButtonImage)
        .Field("resizeBtnActiveSprite", &Self::resizeBtnActiveSprite)
        .Field("resizeBtnInactiveSprite", &Self::resizeBtnInactiveSprite)
        .Field("fixedJoystick", &Self::fixedJoystick)
        .Field("jumpButton", &Self::jumpButton)
        .Field("attackButton", &Self::attackButton)
        .Field("dashButton", &Self::dashButton)
        .Field("switchButton", &Self::switchButton)
        .Field("swapWeaponButton", &Self::swapWeaponButton)
        .Field("skipTextButton", &Self::skipTextButton)
        .Field("fixedJoystickLive", &Self::fixedJoystickLive)
        .Field("jumpButtonLive", &Self::jumpButtonLive)
        .Field("attackButtonLive", &Self::attackButtonLive)
        .Field("dashButtonLive", &Self::dashButtonLive)
        .Field("switchButtonLive", &Self::switchButtonLive)
        .Field("swapWeaponButtonLive", &Self::swapWeaponButtonLive)
        .Field("skipTextButtonLive", &Self::skipTextButtonLive)
        .Field("dPadLeftButton", &Self::dPadLeftButton)
        .Field("dPadRightButton", &Self::dPadRightButton)
        .Field("dPadLeftButtonLive", &Self::dPadLeftButtonLive)
        .Field("dPadRightButtonLive", &Self::dPadRightButtonLive)
        .Field("resetButtons", &Self::resetButtons)
        .Field("toggleResizeButtons", &Self::toggleResizeButtons)
        .Method("ResetControls", &Self::ResetControls)
        .Method("SaveControlPositions", &Self::SaveControlPositions)
        .Method("ToggleEditMode", &Self::ToggleEditMode)
        .Method("ToggleJoystick", &Self::ToggleJoystick)
        .Method("UpdateControlPositions", &Self::UpdateControlPositions)
        .Method("ToggleResizeButtons", &Self::ToggleResizeButtons)
        .Method("HideResizeButtons", &Self::HideResizeButtons)
        // Before the control options: every save they make writes the layout values restored here.
        .ExecutionOrder(-50);
}

void TouchScreenControlsManager::Start() {
    _savedControlOptionsData = SaveSystem::LoadControlOptionsData();
    // Without a record the defaults are applied and then saved, in that order, because the save
    // writes the shared values that the reset has just filled. The return is needed too, as the
    // code below reads the record, which is still empty in this object.
    if (!_savedControlOptionsData) {
        ResetControls();
        SaveControlPositions();
        return;
    }
    Apply(*_savedControlOptionsData);
    if (!mobileControlsData) return;
    // Every saved value, also of the controls this scene does not hold.
    for (const Control& control : kControls) {
        const SavePosition& saved = (*_savedControlOptionsData).*control.position;
        // The variable takes all three saved numbers, though placing a rectangle uses only the
        // first two.
        if (VectorVariable* variable = mobileControlsData->*control.positionVariable)
            variable->SetValue({saved[0], saved[1], saved[2]});
        if (!control.scale) continue;
        if (FloatVariable* variable = mobileControlsData->*control.scaleVariable)
            variable->SetValue((*_savedControlOptionsData).*control.scale);
    }
}

// Puts one record on both copies of each control. A saved position of {120, -40, 0} moves the edit
// and live rectangles to (120, -40) and sets the variable to (120, -40, 0). Either copy may be
// absent without affecting the other.
void TouchScreenControlsManager::Apply(const ControlOptionsData& record) {
    for (const Control& control : kControls) {
        const SavePosition& saved = record.*control.position;
        const engine::Vector2 at{saved[0], saved[1]};
        engine::RectTransform* edit = (this->*control.edit).Get();
        engine::RectTransform* live = (this->*control.live).Get();
        // The shared values are written here only for a control that has an edit copy. Start
        // therefore runs its own loop over the whole table afterwards.
        if (edit) {
            Place(edit, at);
            if (mobileControlsData) {
                if (VectorVariable* variable = mobileControlsData->*control.positionVariable)
                    variable->SetValue({saved[0], saved[1], saved[2]});
            }
            if (control.scale) {
                Size(edit, record.*control.scale);
                if (mobileControlsData) {
                    if (FloatVariable* variable = mobileControlsData->*control.scaleVariable)
                        variable->SetValue(record.*control.scale);
                }
            }
        }
        if (live) {
            Place(live, at);
            if (control.scale) Size(live, record.*control.scale);
        }
    }
}

void TouchScreenControlsManager::UpdateControlPositions() {
    // The stored record is replaced even when loading gives nothing; in that case the controls
    // stay where they are.
    _savedControlOptionsData = SaveSystem::LoadControlOptionsData();
    if (_savedControlOptionsData) Apply(*_savedControlOptionsData);
}

// Takes the defaults from the data object and writes them to the edit copies and the shared
// values. The live copies are not touched here; they move only in Apply. Nothing is saved either,
// so a caller that wants the defaults kept has to call SaveControlPositions afterwards, as Start
// does.
void TouchScreenControlsManager::ResetControls() {
    if (mobileControlsData) {
        const Data& data = *mobileControlsData;
        for (const Control& control : kControls) {
            const engine::Vector3 at = data.*control.defaultPosition;
            Place((this->*control.edit).Get(), {at.x, at.y});
            if (VectorVariable* variable = data.*control.positionVariable) variable->SetValue(at);
            // The position is already done at this point; the joystick skips only the size steps.
            if (!control.scale) continue;
            Size((this->*control.edit).Get(), data.*control.defaultScale);
            if (FloatVariable* variable = data.*control.scaleVariable) variable->SetValue(data.*control.defaultScale);
        }
        for (const PadPart& part : kPadParts) {
            if (VectorVariable* variable = data.*part.positionVariable) variable->SetValue(data.*part.defaultPosition);
        }
    }
    // Raised last, so listeners find the default values already in place. It is also raised when
    // there is no data object and nothing was reset.
    if (resetButtons) resetButtons->Raise();
}

void TouchScreenControlsManager::SaveControlPositions() {
    if (controlOptionsController) controlOptionsController->SaveData();
}

// Switches the whole editor on or off. Only the direction control of the chosen type is switched,
// the joystick or the pad, while the action buttons are handled for every type. Calling it with
// false also saves.
void TouchScreenControlsManager::ToggleEditMode(bool on) {
    Show(actionButtonsObject, on);
    const std::string type = mobileControlsData ? mobileControlsData->JoystickTypeRef.Value() : std::string();
    if (type == ControlTypes::kFixed) {
        ToggleJoystick(on);
    } else if (type == ControlTypes::kDpad) {
        Show(directionalPadObject, on);
        ToggleButton(dPadLeftButton.Get(), on);
        ToggleButton(dPadRightButton.Get(), on);
    }
    ToggleButton(jumpButton.Get(), on);
    ToggleButton(attackButton.Get(), on);
    // These four go through the dynamic version because their visibility after editing is decided
    // one by one, while jump and attack keep their active state.
    ToggleDynamicButton(dashButton.Get(), "dash", on);
    ToggleDynamicButton(swapWeaponButton.Get(), "swap_weapon", on);
    ToggleDynamicButton(switchButton.Get(), "switch", on);
    ToggleDynamicButton(skipTextButton.Get(), "skip_text", on);
    // Saving happens only on the way out, after the controls have been put back to normal.
    if (!on) SaveControlPositions();
}

void TouchScreenControlsManager::ToggleButton(engine::RectTransform* button, bool on) {
    if (!button) return;
    // Leaving edit mode sets plain white and not a remembered colour, so a button image with its
    // own tint would lose it. The joystick is handled separately and does remember its colour.
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(on ? kEditColor : engine::Color::white());
    // While its place is edited a control is dragged, not pressed.
    if (auto* press = button->GetComponent<engine::OnScreenButton>()) press->SetEnabled(!on);
    if (auto* selectable = button->GetComponent<engine::Selectable>()) selectable->interactable = !on;
}

// In edit mode each of the four buttons is shown so that it can be placed. Afterwards dash follows
// the dash ability and swap_weapon follows whether several weapons are carried, while switch and
// skip_text are hidden. An unknown key returns before the button is changed at all.
void TouchScreenControlsManager::ToggleDynamicButton(engine::RectTransform* button, const std::string& key, bool on) {
    if (!button) return;
    const bool dash = key == "dash";
    const bool swap = key == "swap_weapon";
    if (!dash && !swap && key != "switch" && key != "skip_text") return;
    ToggleButton(button, on);
    // Starting from the edit state gives false on leaving, so without a data object all four
    // buttons end up hidden.
    bool shown = on;
    if (!on && mobileControlsData) {
        if (dash) shown = mobileControlsData->DashAbilityRef.Value();
        if (swap) shown = mobileControlsData->MultipleWeaponsEquippedRef.Value();
    }
    button->gameObject().SetActive(shown);
}

// The parent object is switched first, even when there is no stick rectangle to recolour.
void TouchScreenControlsManager::ToggleJoystick(bool on) {
    Show(fixedJoystickObject, on);
    engine::RectTransform* stick = fixedJoystick.Get();
    if (!stick) return;
    auto* image = stick->GetComponent<engine::Image>();
    if (on) {
        if (image) {
            // The colour must be read before the edit colour is set, as it is what the off call
            // puts back. Calls therefore have to alternate, beginning with on.
            _defaultJoystickColor = image->color();
            image->SetColor(kEditColor);
        }
    } else if (image) {
        image->SetColor(_defaultJoystickColor);
    }
    // The children of the stick are hidden while it is edited and shown again afterwards, the
    // reverse of the parent object.
    for (engine::Transform* child : stick->transform().children()) child->gameObject().SetActive(!on);
}

void TouchScreenControlsManager::ToggleResizeButtons() {
    // Without the event the flag does not change either, so resizeButtonsShown stays in step with
    // what listeners were last told.
    if (!toggleResizeButtons) return;
    _toggleResizeButtons = !_toggleResizeButtons;
    toggleResizeButtons->RaiseGameBoolEvent(_toggleResizeButtons);
    if (resizeButtonImage)
        resizeButtonImage->SetSprite(_toggleResizeButtons ? resizeBtnActiveSprite : resizeBtnInactiveSprite);
}

// Sets the hidden state outright instead of flipping it, so it can be called whatever the current
// state is. The event is raised even if the buttons were already hidden.
void TouchScreenControlsManager::HideResizeButtons() {
    if (!toggleResizeButtons) return;
    _toggleResizeButtons = false;
    if (resizeButtonImage) resizeButtonImage->SetSprite(resizeBtnInactiveSprite);
    toggleResizeButtons->RaiseGameBoolEvent(false);
}

// Clears the shared positions and sizes of the nine controls in memory. The saved record is not
// written here, and the next Start fills the values again from the record or the defaults.
void TouchScreenControlsManager::OnApplicationQuit() {
    if (!mobileControlsData) return;
    for (const Control& control : kControls) {
        if (VectorVariable* variable = mobileControlsData->*control.positionVariable) variable->SetValue({});
        if (!control.scale) continue;
        if (FloatVariable* variable = mobileControlsData->*control.scaleVariable) variable->SetValue(0.0f);
    }
}
