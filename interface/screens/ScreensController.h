#pragma once

#include "engine/object/Behaviour.h"
#include "interface/screens/ScreenInterfaces.h"

#include <memory>
#include <string_view>

namespace engine {
class TypeRegistry;
}
class GameEvent;

namespace ScreenManagement {

// Changes screens: every launch enters (or exits) one screen type through the state machine that
// Bootstrap hands over. Almost all launches are bound to buttons and events in the scene.
class ScreensController : public engine::Behaviour {
public:
    bool initializeHomeScreen = false;
    GameEvent* PauseGameEvent = nullptr;
    GameEvent* ResumeGameEvent = nullptr;

    void Initialize(std::shared_ptr<IScreenStateMachine> screenStateMachine);
    // Before the first frame: enters the home screen when asked to, as soon as the screens are booted.
    void Start() override;
    // Bootstrap's word that the boot event has been answered.
    void Booted();

    void LaunchHomeScreen();
    // True when the play button goes down, false when it comes up: only the release launches.
    void LaunchGameModeSelectScreen(bool val);
    void LaunchGameModeSelectScreenBackButton();
    void LaunchGameWorldSelectScreen();
    void LaunchGameLevelSelectScreen();
    void LaunchChallengeModeLevelSelectScreen();
    void LaunchGameIntroScreen();
    void LaunchGameUpdatesScreen();
    void LaunchCreditsScreen();
    void LaunchEnemyCodexScreen();
    void LaunchSettingsScreen();
    void LaunchDifficultySettingScreen();
    void LaunchCameraSettingsScreen();
    void LaunchFPSSettingsScreen();
    void LaunchOptionsScreen();
    void LaunchAudioScreen();
    void LaunchControlsScreen();
    void LaunchEditMobileControlsScreen();
    void LaunchEditKeyboardControlsScreen();
    void LaunchResetScreen();
    void LaunchShopScreen();
    void LaunchShopItemDetailsScreen();
    void LaunchReviewGameScreen();
    // Raises the pause event only for the first launch since the last ExitPauseScreen.
    void LaunchPauseScreen();
    void ExitPauseScreen();
    // Raises the pause event on every call.
    void LaunchWeaponInventoryScreen();
    void LaunchChallengeModeInfoScreen();
    void ExitChallengeModeInfoScreen();
    void LaunchLevelClearedScreen();
    void LaunchChallengeModeLevelClearedScreen();
    void LaunchDemoClearedScreen();

    // The screen type a launch method enters or exits ("LaunchCameraSettingsScreen" enters
    // "CameraScreen"); empty for a name that is no launch.
    static std::string_view ScreenLaunchedBy(std::string_view method);

    bool gamePaused() const { return _gamePaused; }
    IScreenStateMachine* screenStateMachine() const { return _screenStateMachine.get(); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool EnterScreen(std::string_view screenType);
    void ExitScreen(std::string_view screenType);

    void EnterHomeAtStart();

    std::shared_ptr<IScreenStateMachine> _screenStateMachine;
    bool _gamePaused = false;
    bool _startReached = false;
    bool _homeEntered = false;
};

} // namespace ScreenManagement
