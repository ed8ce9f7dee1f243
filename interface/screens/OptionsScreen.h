/*
 * Declares the options screen, where each option is a pair of status icons plus a shared value
 * object that the rest of the game can read. The pointers start null and the source file checks
 * them before use, so a partly bound screen still works with what it has.
 */
#pragma once

#include "core/saves/GameOptionsData.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class TypeRegistry;
} // namespace engine
class BoolVariable;
class GameEvent;
class GameManagerDataSO;
class StringVariable;

namespace ScreenManagement {

// Battle quotes and weapon auto-pickup, each "on" or "off".
class OptionsScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "OptionsScreen";

    GameManagerDataSO* gameData = nullptr;
    StringVariable* battleQuotesStateValue = nullptr;
    BoolVariable* weaponAutoPickup = nullptr;
    engine::Ref<engine::RectTransform> optionsPanel;
    engine::Vector2 optionsPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::Image> quotesButtonOnStatus;
    engine::Ref<engine::Image> quotesButtonOffStatus;
    engine::Ref<engine::Image> weaponAutoPickupButtonOnStatus;
    engine::Ref<engine::Image> weaponAutoPickupButtonOffStatus;
    // When this is null, a toggle still changes the icon and the value but asks for no save.
    GameEvent* SaveGameOptionsEvent = nullptr;

    void Start() override;
    void Enter() override;
    void Exit() override;
    void OnApplicationQuit() override;

    // The state is "on" or "off". The two Set methods do not raise the save event; the two Toggle
    // methods do.
    void SetGameQuotesStates(const std::string& state);
    void SetWeaponAutoPickupStates(const std::string& state);
    void ToggleGameQuotes(const std::string& state);
    void ToggleWeaponAutoPickup(const std::string& state);

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ShowOnOff(engine::Image* onIcon, engine::Image* offIcon, const std::string& state) const;

    // Empty until Start, and afterwards too if nothing was loaded. Toggles do not update it, so it
    // holds the options as loaded and not the current ones.
    std::optional<GameOptionsData> _savedGameOptions;
};

} // namespace ScreenManagement
