/*
 * Turns named launch and exit calls into requests, by screen type, to one state machine, and
 * raises the pause and resume events that go with some of them. Initialize supplies the state
 * machine; after that Start and Booted may come in either order, and the home screen is entered at
 * most once between them. Launches go through EnterScreen and exits through ExitScreen, which log
 * an error while no state machine is set. A table holds the same pairing of method and screen as
 * data, so it can be queried without launching anything.
 */
#include "interface/screens/ScreensController.h"

#include "core/events/GameEvent.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

#include <string>

namespace ScreenManagement {

namespace {
// Both views point at string literals, which live as long as the program, so a view handed out
// from the table stays valid.
struct Launch {
    std::string_view method;
    std::string_view screen;
};
// Has to be kept in step with the methods below and with the names in Reflect. The screen cannot
// be worked out from the method name: LaunchCameraSettingsScreen opens CameraScreen, two methods
// open GameModeSelectScreen, and the Exit entries name the screen they are meant to close.
constexpr Launch kLaunches[] = {
    {"LaunchHomeScreen", "HomeScreen"},
    {"LaunchGameModeSelectScreen", "GameModeSelectScreen"},
    {"LaunchGameModeSelectScreenBackButton", "GameModeSelectScreen"},
    {"LaunchGameWorldSelectScreen", "GameWorldSelectScreen"},
    {"LaunchGameLevelSelectScreen", "GameLevelSelectScreen"},
    {"LaunchChallengeModeLevelSelectScreen", "ChallengeModeLevelSelectScreen"},
    {"LaunchGameIntroScreen", "GameIntroScreen"},
    {"LaunchGameUpdatesScreen", "GameUpdatesScreen"},
    {"LaunchCreditsScreen", "CreditsScreen"},
    {"LaunchEnemyCodexScreen", "EnemyCodexScreen"},
    {"LaunchSettingsScreen", "SettingsScreen"},
    {"LaunchDifficultySettingScreen", "DifficultySettingScreen"},
    {"LaunchCameraSettingsScreen", "CameraScreen"},
    {"LaunchFPSSettingsScreen", "FPSSettingScreen"},
    {"LaunchOptionsScreen", "OptionsScreen"},
    {"LaunchAudioScreen", "AudioScreen"},
    {"LaunchControlsScreen", "ControlsScreen"},
    {"LaunchEditMobileControlsScreen", "EditMobileControlsScreen"},
    {"LaunchEditKeyboardControlsScreen", "EditKeyboardControlsScreen"},
    {"LaunchResetScreen", "ResetScreen"},
    {"LaunchShopScreen", "ShopScreen"},
    {"LaunchShopItemDetailsScreen", "ShopItemDetailsScreen"},
    {"LaunchReviewGameScreen", "ReviewGameScreen"},
    {"LaunchPauseScreen", "PauseScreen"},
    {"ExitPauseScreen", "PauseScreen"},
    {"LaunchWeaponInventoryScreen", "WeaponInventoryScreen"},
    {"LaunchChallengeModeInfoScreen", "ChallengeModeInfoScreen"},
    {"ExitChallengeModeInfoScreen", "ChallengeModeInfoScreen"},
    {"LaunchLevelClearedScreen", "LevelClearedScreen"},
    {"LaunchChallengeModeLevelClearedScreen", "ChallengeModeLevelClearedScreen"},
    {"LaunchDemoClearedScreen", "DemoClearedScreen"},
};
} // namespace

// Matches the whole name, case included: "LaunchFPSSettingsScreen" gives "FPSSettingScreen".
std::string_view ScreensController::ScreenLaunchedBy(std::string_view method) {
    for (const Launch& launch : kLaunches) {
        if (launch.method == method) return launch.screen;
    }
    // An empty view tells the caller that the name launches no screen in the table.
    return {};
}

// Only stores the state machine. Entering the home screen is left to Start or Booted, so this call
// has to come before Booted.
void ScreensController::Initialize(std::shared_ptr<IScreenStateMachine> screenStateMachine) {
    _screenStateMachine = std::move(screenStateMachine);
}

void ScreensController::Start() {
    // Recorded even when there is no state machine yet, so that Booted knows it has to do the
    // entering that Start could not.
    _startReached = true;
    if (_screenStateMachine) EnterHomeAtStart();
}

void ScreensController::Booted() {
    // Before Start nothing happens here; Start then finds the state machine and enters the home
    // screen itself.
    if (_startReached) EnterHomeAtStart();
}

void ScreensController::EnterHomeAtStart() {
    if (!initializeHomeScreen || _homeEntered) return;
    // Set before the attempt, so a failed entry is not tried again and a call arriving during
    // EnterScreen does not enter twice.
    _homeEntered = true;
    EnterScreen("HomeScreen");
}

// False covers both a missing state machine and a type that could not be entered. The pausing
// launches depend on this result; the plain ones drop it, as the failure is logged further down.
bool ScreensController::EnterScreen(std::string_view screenType) {
    if (!_screenStateMachine) {
        engine::Log::Error("ScreensController on '" + gameObject().name() + "': no screens booted; cannot enter " +
                           std::string(screenType));
        return false;
    }
    return _screenStateMachine->Enter(screenType);
}

void ScreensController::ExitScreen(std::string_view screenType) {
    if (!_screenStateMachine) {
        engine::Log::Error("ScreensController on '" + gameObject().name() + "': no screens booted; cannot exit " +
                           std::string(screenType));
        return;
    }
    // ScreenStateMachine ignores the type and closes whatever screen is current, so the name
    // matters here only for the error message above.
    _screenStateMachine->Exit(screenType);
}

void ScreensController::LaunchHomeScreen() { EnterScreen("HomeScreen"); }
// Acts on false only; a call with true leaves the current screen alone.
void ScreensController::LaunchGameModeSelectScreen(bool val) {
    if (!val) EnterScreen("GameModeSelectScreen");
}
// The same target without the condition, for callers that have no bool to pass.
void ScreensController::LaunchGameModeSelectScreenBackButton() { EnterScreen("GameModeSelectScreen"); }
void ScreensController::LaunchGameWorldSelectScreen() { EnterScreen("GameWorldSelectScreen"); }
void ScreensController::LaunchGameLevelSelectScreen() { EnterScreen("GameLevelSelectScreen"); }
void ScreensController::LaunchChallengeModeLevelSelectScreen() { EnterScreen("ChallengeModeLevelSelectScreen"); }
void ScreensController::LaunchGameIntroScreen() { EnterScreen("GameIntroScreen"); }
void ScreensController::LaunchGameUpdatesScreen() { EnterScreen("GameUpdatesScreen"); }
void ScreensController::LaunchCreditsScreen() { EnterScreen("CreditsScreen"); }
void ScreensController::LaunchEnemyCodexScreen() { EnterScreen("EnemyCodexScreen"); }
void ScreensController::LaunchSettingsScreen() { EnterScreen("SettingsScreen"); }
void ScreensController::LaunchDifficultySettingScreen() { EnterScreen("DifficultySettingScreen"); }
// The text must match the name the screen is known by. A mismatch still compiles and shows up only
// at run time, as a logged error with the old screen left in place.
void ScreensController::LaunchCameraSettingsScreen() { EnterScreen("CameraScreen"); }
void ScreensController::LaunchFPSSettingsScreen() { EnterScreen("FPSSettingScreen"); }
void ScreensController::LaunchOptionsScreen() { EnterScreen("OptionsScreen"); }
void ScreensController::LaunchAudioScreen() { EnterScreen("AudioScreen"); }
void ScreensController::LaunchControlsScreen() { EnterScreen("ControlsScreen"); }
void ScreensController::LaunchEditMobileControlsScreen() { EnterScreen("EditMobileControlsScreen"); }
void ScreensController::LaunchEditKeyboardControlsScreen() { EnterScreen("EditKeyboardControlsScreen"); }
void ScreensController::LaunchResetScreen() { EnterScreen("ResetScreen"); }
void ScreensController::LaunchShopScreen() { EnterScreen("ShopScreen"); }
void ScreensController::LaunchShopItemDetailsScreen() { EnterScreen("ShopItemDetailsScreen"); }
void ScreensController::LaunchReviewGameScreen() { EnterScreen("ReviewGameScreen"); }

// EnterScreen stands first in the test so that the pause screen is shown again even when the game
// is already paused. Pausing, opening the settings and launching the pause screen again enters it
// twice but raises PauseGameEvent once.
void ScreensController::LaunchPauseScreen() {
    // A pause screen the scene lacks pauses nothing: the game would be frozen with no way back.
    if (!EnterScreen("PauseScreen") || _gamePaused) return;
    // Set before the event, so a listener that launches the pause screen again does not raise it a
    // second time.
    _gamePaused = true;
    if (PauseGameEvent) PauseGameEvent->Raise();
}

// The screen is told to leave and the flag is cleared before listeners hear of the resume, so a
// listener that pauses again starts from a clean state. The event is raised whether or not the
// flag was set.
void ScreensController::ExitPauseScreen() {
    ExitScreen("PauseScreen");
    _gamePaused = false;
    if (ResumeGameEvent) ResumeGameEvent->Raise();
}

// Pauses only once the screen has been entered. It leaves _gamePaused alone, so that flag stands
// for the pause screen's own pause, and a LaunchPauseScreen after this raises PauseGameEvent
// again.
void ScreensController::LaunchWeaponInventoryScreen() {
    if (!EnterScreen("WeaponInventoryScreen")) return;
    if (PauseGameEvent) PauseGameEvent->Raise();
}

void ScreensController::LaunchChallengeModeInfoScreen() { EnterScreen("ChallengeModeInfoScreen"); }
// Closes the screen without raising an event, just as its launch raises none.
void ScreensController::ExitChallengeModeInfoScreen() { ExitScreen("ChallengeModeInfoScreen"); }
void ScreensController::LaunchLevelClearedScreen() { EnterScreen("LevelClearedScreen"); }
void ScreensController::LaunchChallengeModeLevelClearedScreen() { EnterScreen("ChallengeModeLevelClearedScreen"); }
void ScreensController::LaunchDemoClearedScreen() { EnterScreen("DemoClearedScreen"); }

// The method names repeat the first column of kLaunches, so renaming one means changing both. The
// two events are fields that may stay null, which is why each Raise is guarded.
void ScreensController::Reflect(engine::TypeRegistry& registry) {
    using Self = ScreensController;
    registry.Add<ScreensController, engine::Behaviour>("ScreensController")
        .Field("initializeHomeScreen", &Self::initializeHomeScreen)
        .Field("PauseGameEvent", &Self::PauseGameEvent)
        .Field("ResumeGameEvent", &Self::ResumeGameEvent)
        .Method("LaunchHomeScreen", &Self::LaunchHomeScreen)
        .Method("LaunchGameModeSelectScreen", &Self::LaunchGameModeSelectScreen)
        .Method("LaunchGameModeSelectScreenBackButton", &Self::LaunchGameModeSelectScreenBackButton)
        .Method("LaunchGameWorldSelectScreen", &Self::LaunchGameWorldSelectScreen)
        .Method("LaunchGameLevelSelectScreen", &Self::LaunchGameLevelSelectScreen)
        .Method("LaunchChallengeModeLevelSelectScreen", &Self::LaunchChallengeModeLevelSelectScreen)
        .Method("LaunchGameIntroScreen", &Self::LaunchGameIntroScreen)
        .Method("LaunchGameUpdatesScreen", &Self::LaunchGameUpdatesScreen)
        .Method("LaunchCreditsScreen", &Self::LaunchCreditsScreen)
        .Method("LaunchEnemyCodexScreen", &Self::LaunchEnemyCodexScreen)
        .Method("LaunchSettingsScreen", &Self::LaunchSettingsScreen)
        .Method("LaunchDifficultySettingScreen", &Self::LaunchDifficultySettingScreen)
        .Method("LaunchCameraSettingsScreen", &Self::LaunchCameraSettingsScreen)
        .Method("LaunchFPSSettingsScreen", &Self::LaunchFPSSettingsScreen)
        .Method("LaunchOptionsScreen", &Self::LaunchOptionsScreen)
        .Method("LaunchAudioScreen", &Self::LaunchAudioScreen)
        .Method("LaunchControlsScreen", &Self::LaunchControlsScreen)
        .Method("LaunchEditMobileControlsScreen", &Self::LaunchEditMobileControlsScreen)
        .Method("LaunchEditKeyboardControlsScreen", &Self::LaunchEditKeyboardControlsScreen)
        .Method("LaunchResetScreen", &Self::LaunchResetScreen)
        .Method("LaunchShopScreen", &Self::LaunchShopScreen)
        .Method("LaunchShopItemDetailsScreen", &Self::LaunchShopItemDetailsScreen)
        .Method("LaunchReviewGameScreen", &Self::LaunchReviewGameScreen)
        .Method("LaunchPauseScreen", &Self::LaunchPauseScreen)
        .Method("ExitPauseScreen", &Self::ExitPauseScreen)
        .Method("LaunchWeaponInventoryScreen", &Self::LaunchWeaponInventoryScreen)
        .Method("LaunchChallengeModeInfoScreen", &Self::LaunchChallengeModeInfoScreen)
        .Method("ExitChallengeModeInfoScreen", &Self::ExitChallengeModeInfoScreen)
        .Method("LaunchLevelClearedScreen", &Self::LaunchLevelClearedScreen)
        .Method("LaunchChallengeModeLevelClearedScreen", &Self::LaunchChallengeModeLevelClearedScreen)
        .Method("LaunchDemoClearedScreen", &Self::LaunchDemoClearedScreen);
}

} // namespace ScreenManagement
