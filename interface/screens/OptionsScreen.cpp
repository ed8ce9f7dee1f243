/*
 * Shows and changes two on/off options and keeps their shared value objects in step with the
 * icons. Start loads the saved options and applies them through the Set methods. The Toggle
 * methods go through the same Set methods and then raise the save event, so loading does not cause
 * a save. Enter and Exit just move the panel and the back button.
 */
#include "interface/screens/OptionsScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/values/BoolVariable.h"
#include "core/values/StringVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

namespace {
// These strings are also the arguments the public Set and Toggle methods expect; the comparison is
// exact, so "On" matches neither.
constexpr const char* kOn = "on";
constexpr const char* kOff = "off";
} // namespace

// Defaults are quotes on and pickup off, and they stand when there is no save to load. Both
// options are then applied in either case, so the icons and shared values agree from the start.
void OptionsScreen::Start() {
    _savedGameOptions = SaveSystem::LoadGameOptionsData();
    std::string quotes = kOn;
    std::string pickup = kOff;
    if (_savedGameOptions) {
        // A missing state and an empty one are treated alike: both keep the default.
        const std::string saved = _savedGameOptions->battleQuotesState.value_or("");
        if (!saved.empty()) quotes = saved;
        if (_savedGameOptions->weaponAutoPickup) pickup = kOn;
    }
    SetGameQuotesStates(quotes);
    SetWeaponAutoPickupStates(pickup);
}

void OptionsScreen::ShowOnOff(engine::Image* onIcon, engine::Image* offIcon, const std::string& state) const {
    // Any other string leaves both icons as they were; otherwise exactly one of the pair is shown.
    if (state != kOn && state != kOff) return;
    ShowStateIcon(onIcon, state == kOn);
    ShowStateIcon(offIcon, state == kOff);
}

void OptionsScreen::SetGameQuotesStates(const std::string& state) {
    ShowOnOff(quotesButtonOnStatus.Get(), quotesButtonOffStatus.Get(), state);
    if (battleQuotesStateValue) battleQuotesStateValue->SetValue(state);
}

// The option is stored as a bool, so "on" gives true and any other string gives false.
void OptionsScreen::SetWeaponAutoPickupStates(const std::string& state) {
    ShowOnOff(weaponAutoPickupButtonOnStatus.Get(), weaponAutoPickupButtonOffStatus.Get(), state);
    if (weaponAutoPickup) weaponAutoPickup->SetValue(state == kOn);
}

// The value is set before the event is raised, so whoever answers it by saving finds the new
// choice.
void OptionsScreen::ToggleGameQuotes(const std::string& state) {
    SetGameQuotesStates(state);
    if (SaveGameOptionsEvent) SaveGameOptionsEvent->Raise();
}

void OptionsScreen::ToggleWeaponAutoPickup(const std::string& state) {
    SetWeaponAutoPickupStates(state);
    if (SaveGameOptionsEvent) SaveGameOptionsEvent->Raise();
}

void OptionsScreen::Enter() {
    if (optionsPanel) SlideIn(*optionsPanel, optionsPanelPositions, SlideAxis::Y);
    if (backButton) {
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

void OptionsScreen::Exit() {
    if (optionsPanel) SlideOut(*optionsPanel, optionsPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

// Puts the shared values back on quitting without raising SaveGameOptionsEvent, so this reset asks
// for no save. The next Start sets both again from the saved options.
void OptionsScreen::OnApplicationQuit() {
    if (battleQuotesStateValue) battleQuotesStateValue->SetValue("");
    if (weaponAutoPickup) weaponAutoPickup->SetValue(false);
    if (gameData) gameData->ShowStartupMessage = false;
}

// Both the Set and the Toggle methods can be bound by name: Set applies a state quietly, Toggle
// also asks for a save.
void OptionsScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = OptionsScreen;
    registry.Add<OptionsScreen, ScreenBase>(kTypeName)
        .Field("gameData", &Self::gameData)
        .Field("battleQuotesStateValue", &Self::battleQuotesStateValue)
        .Field("weaponAutoPickup", &Self::weaponAutoPickup)
        .Field("optionsPanel", &Self::optionsPanel)
        .Field("optionsPanelPositions", &Self::optionsPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("quotesButtonOnStatus", &Self::quotesButtonOnStatus)
        .Field("quotesButtonOffStatus", &Self::quotesButtonOffStatus)
        .Field("weaponAutoPickupButtonOnStatus", &Self::weaponAutoPickupButtonOnStatus)
        .Field("weaponAutoPickupButtonOffStatus", &Self::weaponAutoPickupButtonOffStatus)
        .Field("SaveGameOptionsEvent", &Self::SaveGameOptionsEvent)
        .Method("SetGameQuotesStates", &Self::SetGameQuotesStates)
        .Method("SetWeaponAutoPickupStates", &Self::SetWeaponAutoPickupStates)
        .Method("ToggleGameQuotes", &Self::ToggleGameQuotes)
        .Method("ToggleWeaponAutoPickup", &Self::ToggleWeaponAutoPickup);
}

} // namespace ScreenManagement
