/*
 * Applies a choice of control type or touch steering: it sets the shared variables, swaps the
 * status icons, shows or hides the panel's objects, raises the events and saves.
 * ControllerSelection handles the type and, for touch, goes on to JoystickSelection with the
 * current steering. Start replays the saved record through the same two methods, so restoring a
 * choice raises the same events as making one. The record must be read before Start, because the
 * selections save as they go.
 */
#include "hero/touch/ControlOptionsManager.h"

#include "core/data/ControlsDataSO.h"
#include "core/data/MenuDataSO.h"
#include "core/data/MobileControlsDataSO.h"
#include "core/events/GameEvent.h"
#include "core/events/StringGameEvent.h"
#include "core/saves/ControlOptionsController.h"
#include "core/saves/SaveSystem.h"
#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "hero/touch/ControlTypes.h"

namespace {
// Scene references may be unset; those are skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void ControlOptionsManager::Reflect(engine::TypeRegistry& registry) {
    using Self = ControlOptionsManager;
    registry.Add<ControlOptionsManager, engine::Behaviour>("ControlOptionsManager")
        .Field("controlsData", &Self::controlsData)
        .Field("mobileControlsData", &Self::mobileControlsData)
        .Field("controlOptionsController", &Self::controlOptionsController)
        .Field("menuData", &Self::menuData)
        .Field("controlsType", &Self::controlsType)
        .Field("joystickType", &Self::joystickType)
        .Field("mobileEditButton", &Self::mobileEditButton)
        .Field("keyboardEditButton", &Self::keyboardEditButton)
        .Field("joystickOptionsPanel", &Self::joystickOptionsPanel)
        .Field("gamePadImage", &Self::gamePadImage)
        .Field("swapWeaponsButton", &Self::swapWeaponsButton)
        .Field("mobileStateStatus", &Self::mobileStateStatus)
        .Field("gamepadStateStatus", &Self::gamepadStateStatus)
        .Field("fixedJoystickStateStatus", &Self::fixedJoystickStateStatus)
        .Field("dynamicJoystickStateStatus", &Self::dynamicJoystickStateStatus)
        .Field("dPadStateStatus", &Self::dPadStateStatus)
        .Field("multipleWeaponsEquipped", &Self::multipleWeaponsEquipped)
        .Field("OnMobileControlSelectedEvent", &Self::OnMobileControlSelectedEvent)
        .Field("OnGamepadControlSelectedEvent", &Self::OnGamepadControlSelectedEvent)
        .Field("OnJoystickTypeSelectedEvent", &Self::OnJoystickTypeSelectedEvent)
        .Field("OnMobileControllerSelected", &Self::OnMobileControllerSelected)
        .Field("OnGamepadControllerSelected", &Self::OnGamepadControllerSelected)
        .Field("OnFixedJoystickSelected", &Self::OnFixedJoystickSelected)
        .Field("OnDynamicJoystickSelected", &Self::OnDynamicJoystickSelected)
        .Field("OnDpadSelected", &Self::OnDpadSelected)
        .Method("ControllerSelection", &Self::ControllerSelection)
        .Method("JoystickSelection", &Self::JoystickSelection)
        .Method("LoadControlOptionsData", &Self::LoadControlOptionsData)
        .Method("UpdateSwapWeaponsButtonStatus", &Self::UpdateSwapWeaponsButtonStatus)
        // After the layout editor: its start restores the layout values that every save here writes.
        .ExecutionOrder(-40);
}

// The file as the scene found it: the layout editor's first start writes one before this starts.
void ControlOptionsManager::Awake() { _savedControlOptionsData = SaveSystem::LoadControlOptionsData(); }

void ControlOptionsManager::Start() {
    // The flag records that the listener was added, which OnDisable needs to know before it
    // removes it.
    if (multipleWeaponsEquipped && !_subscribed) {
        multipleWeaponsEquipped->ValueSetEvent.Add(this, &ControlOptionsManager::UpdateSwapWeaponsButtonStatus);
        _subscribed = true;
    }
    const std::string fallback = ControlTypes::DefaultControlsType(controlsData, platform);
    if (!_savedControlOptionsData) {
        // Cleared before the selection, so that a touch default finds no steering and takes the
        // direction pad.
        if (joystickType) joystickType->SetValue(std::string());
        ControllerSelection(fallback);
        Save();
        return;
    }
    std::string selection = ControlTypes::TextOf(_savedControlOptionsData->controlsType);
    // An unknown word would leave the panel and the hero without a type: take the default.
    if (!ControlTypes::IsControlsType(selection)) {
        selection = fallback;
        // Corrects only the copy in memory; the selection below puts the word into the shared
        // variable and saves.
        _savedControlOptionsData->controlsType = selection;
    }
    ControllerSelection(selection);
    // The call above has applied whatever steering joystickType held, so the recorded one is
    // applied after it and wins. With "fixed" in the variable and "dynamic" in the record, the
    // result is dynamic. The copy in memory is unaffected by the save in between.
    if (selection == ControlTypes::kMobile) {
        const std::string stored = ControlTypes::TextOf(_savedControlOptionsData->joystickType);
        JoystickSelection(stored.empty() ? ControlTypes::kDpad : stored);
    }
}

void ControlOptionsManager::OnDisable() {
    if (multipleWeaponsEquipped && _subscribed)
        multipleWeaponsEquipped->ValueSetEvent.Remove(this, &ControlOptionsManager::UpdateSwapWeaponsButtonStatus);
    _subscribed = false;
}

// Replaces only the copy in memory; the panel and the shared variables do not change until a
// selection is made.
void ControlOptionsManager::LoadControlOptionsData() {
    _savedControlOptionsData = SaveSystem::LoadControlOptionsData();
}

void ControlOptionsManager::UpdateSwapWeaponsButtonStatus(bool show) { Show(swapWeaponsButton, show); }

std::string ControlOptionsManager::JoystickTypeNow() const {
    return joystickType ? joystickType->Value : std::string();
}

// The on and off icons are the ones the menu data keeps for audio. An asset that is not a Sprite
// reaches SetSprite as null.
void ControlOptionsManager::SetStatus(engine::Image* image, bool on) const {
    if (!image || !menuData) return;
    engine::Asset* icon = on ? menuData->AudioStateOnIcon : menuData->AudioStateOffIcon;
    image->SetSprite(dynamic_cast<engine::Sprite*>(icon));
}

// The variable is set before any callback, so listeners already read the new type. A word that is
// neither type is still stored and saved, but leaves the icons, objects and events alone.
void ControlOptionsManager::ControllerSelection(const std::string& selection) {
    if (controlsType) controlsType->SetValue(selection);
    // When this is false, the keyboard edit button keeps the state the scene gave it.
    const bool keyboardButton = mobileControlsData && mobileControlsData->DisplayKeyboardControls;
    if (selection == ControlTypes::kMobile) {
        SetStatus(mobileStateStatus.Get(), true);
        SetStatus(gamepadStateStatus.Get(), false);
        Show(mobileEditButton, true);
        Show(joystickOptionsPanel, true);
        Show(gamePadImage, false);
        if (keyboardButton) Show(keyboardEditButton, false);
        OnMobileControllerSelected.Invoke();
        // Read after the callbacks above, so a steering they put into the variable counts.
        const std::string current = JoystickTypeNow();
        if (current.empty()) {
            // Set ahead of JoystickSelection, which raises its events before it stores the word;
            // listeners would otherwise still read an empty steering.
            if (joystickType) joystickType->SetValue(ControlTypes::kDpad);
            JoystickSelection(ControlTypes::kDpad);
            OnDpadSelected.Invoke();
        } else if (current == ControlTypes::kFixed) {
            // JoystickSelection invokes the same callback for its word, so on this path the
            // steering listeners run twice.
            OnFixedJoystickSelected.Invoke();
            JoystickSelection(ControlTypes::kFixed);
        } else if (current == ControlTypes::kDynamic) {
            OnDynamicJoystickSelected.Invoke();
            JoystickSelection(ControlTypes::kDynamic);
        } else if (current == ControlTypes::kDpad) {
            OnDpadSelected.Invoke();
            JoystickSelection(ControlTypes::kDpad);
        }
        // Raised once the steering is settled, so listeners find both variables filled in.
        if (OnMobileControlSelectedEvent) OnMobileControlSelectedEvent->Raise();
    } else if (selection == ControlTypes::kGamepad) {
        // The steering variable is not touched here, so going back to touch brings back the
        // previous stick or pad.
        Show(mobileEditButton, false);
        Show(joystickOptionsPanel, false);
        Show(gamePadImage, true);
        if (keyboardButton) Show(keyboardEditButton, true);
        SetStatus(mobileStateStatus.Get(), false);
        SetStatus(gamepadStateStatus.Get(), true);
        OnGamepadControllerSelected.Invoke();
        if (OnGamepadControlSelectedEvent) OnGamepadControlSelectedEvent->Raise();
    }
    // On the touch path JoystickSelection has normally saved already; the gamepad path relies on
    // this call.
    Save();
}

void ControlOptionsManager::JoystickSelection(const std::string& selection) {
    const bool fixed = selection == ControlTypes::kFixed;
    const bool dynamic = selection == ControlTypes::kDynamic;
    const bool dpad = selection == ControlTypes::kDpad;
    // At most one flag is true, so setting all three icons also turns off the previous one. An
    // unknown word leaves the icons as they are.
    if (fixed || dynamic || dpad) {
        SetStatus(fixedJoystickStateStatus.Get(), fixed);
        SetStatus(dynamicJoystickStateStatus.Get(), dynamic);
        SetStatus(dPadStateStatus.Get(), dpad);
        if (fixed) OnFixedJoystickSelected.Invoke();
        if (dynamic) OnDynamicJoystickSelected.Invoke();
        if (dpad) OnDpadSelected.Invoke();
    }
    // Raised for any word and before joystickType is updated: listeners must use the argument,
    // since the variable may still hold the previous steering.
    if (OnJoystickTypeSelectedEvent) OnJoystickTypeSelectedEvent->Raise(selection);
    // Choosing a steering implies touch when no type is set. A type already chosen, gamepad
    // included, stays.
    if (controlsType && controlsType->Value.empty()) controlsType->SetValue(ControlTypes::kMobile);
    if (joystickType) joystickType->SetValue(selection);
    Save();
}

// Without a controller the choice lives only in the shared variables.
void ControlOptionsManager::Save() {
    if (controlOptionsController) controlOptionsController->SaveData();
}
