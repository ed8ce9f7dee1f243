/*
 * Declares a screen that lets one of two kinds of stored data be picked by name and then reset.
 * The pick and the reset are separate public calls, and the pick is held in private flags that
 * other code can read through accessors but not set. Arrival and departure come through the Enter
 * and Exit overrides of ScreenBase.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

#include <string>

namespace engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
class Text;
class TypeRegistry;
} // namespace engine
class GameEvent;
class GameManagerDataSO;
class StringVariable;

namespace ScreenManagement {

// Erases either the progress (with the option, control and sound files) or the shop state, then
// clears the run state and starts the game again through scene 0.
class ResetScreen : public ScreenBase {
public:
    // Has to equal the string that ScreensController passes in LaunchResetScreen, since screens
    // are looked up by this text.
    static constexpr const char* kTypeName = "ResetScreen";
    static constexpr const char* kGameData = "game_data";
    static constexpr const char* kShopData = "shop_data";
    static constexpr const char* kProgressFiles[] = {"gameplay.data", "options.data", "controls.data", "sound.data"};
    static constexpr const char* kShopFile = "shop.data";
    static constexpr int kReloadScene = 0;

    GameManagerDataSO* gameManagerData = nullptr;
    engine::Ref<engine::RectTransform> resetPanel;
    engine::Vector2 resetPanelPositions;
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions;
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::Image> fullscreenOverlay;
    engine::Ref<engine::Text> shopNotice;
    std::string gameDataMessage;
    std::string shopDataMessage;
    engine::Ref<engine::Image> resetGameStateStatus;
    engine::Ref<engine::Image> resetShopStateStatus;
    engine::Ref<engine::Button> confirmButton;
    StringVariable* controlsType = nullptr;
    StringVariable* joystickType = nullptr;
    // Used as the speed of FadeOutAudioSource, 0.05 per 0.1 s step takes a volume of 1 down to 0
    // in about 20 steps, or two seconds.
    float audioFadeOutAmount = 0.05f;
    engine::Ref<engine::AudioSource> envSounds;
    GameEvent* SaveGameDataEvent = nullptr;
    GameEvent* ResetGameEvent = nullptr;

    void Enter() override;
    void Exit() override;
    void OnApplicationQuit() override;

    void ResetDataSelection(const std::string& dataType);
    void ResetGame();

    bool resetGameData() const { return _resetGameData; }
    bool resetShopData() const { return _resetShopData; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ClosePanel(bool resetGame);
    void ReloadGame();
    void FadeNotice(float alpha);
    void ClearRunState();

    // Two independent flags: the type itself does not stop both from being true, so code that sets
    // one must also consider the other.
    bool _resetGameData = false;
    bool _resetShopData = false;
    bool _reloading = false;
};

} // namespace ScreenManagement
