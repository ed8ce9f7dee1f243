/*
 * Fills the engine's type registry by calling the static Reflect of one screen class after
 * another. There are two entry points, and the larger one begins by calling the smaller, so a
 * caller needs one or the other. The order keeps base classes ahead of the screens built on them.
 */
#include "interface/screens/InterfaceScreensTypes.h"

#include "interface/screens/AudioScreen.h"
#include "interface/screens/Bootstrap.h"
#include "interface/screens/CameraScreen.h"
#include "interface/screens/ChallengeModeInfoScreen.h"
#include "interface/screens/ChallengeModeLevelClearedScreen.h"
#include "interface/screens/ChallengeModeLevelSelectScreen.h"
#include "interface/screens/ControlsScreen.h"
#include "interface/screens/CreditsScreen.h"
#include "interface/screens/DemoClearedScreen.h"
#include "interface/screens/DifficultySettingScreen.h"
#include "interface/screens/EditKeyboardControlsScreen.h"
#include "interface/screens/EditMobileControlsScreen.h"
#include "interface/screens/FPSSettingScreen.h"
#include "interface/screens/GameIntroScreen.h"
#include "interface/screens/GameLevelSelectScreen.h"
#include "interface/screens/GameModeSelectScreen.h"
#include "interface/screens/GameUpdatesScreen.h"
#include "interface/screens/GameWorldSelectScreen.h"
#include "interface/screens/HomeScreen.h"
#include "interface/screens/LevelClearedScreen.h"
#include "interface/screens/LevelExitScreen.h"
#include "interface/screens/MenuScreen.h"
#include "interface/screens/OptionsScreen.h"
#include "interface/screens/PauseScreen.h"
#include "interface/screens/ResetScreen.h"
#include "interface/screens/ReviewGameScreen.h"
#include "interface/screens/ScreenBase.h"
#include "interface/screens/ScreensController.h"
#include "interface/screens/ScreensFactory.h"
#include "interface/screens/SettingsScreen.h"

// A type that every set of screens needs belongs in this function, since both entry points pass
// through it. ScreenBase leads because the Add calls of the screens name it as their base.
void RegisterScreenFrameworkTypes(engine::TypeRegistry& registry) {
    ScreenManagement::ScreenBase::Reflect(registry);
    ScreenManagement::ScreensFactory::Reflect(registry);
    ScreenManagement::ScreensController::Reflect(registry);
    ScreenManagement::Bootstrap::Reflect(registry);
}

// A new game screen needs its header above and a line here; without that call this function leaves
// the type out of the registry.
void RegisterInterfaceScreensTypes(engine::TypeRegistry& registry) {
    // Has to stay first, ahead of the screens derived from ScreenBase. A caller that also ran the
    // framework function itself would send those four types to the same registry twice.
    RegisterScreenFrameworkTypes(registry);
    ScreenManagement::HomeScreen::Reflect(registry);
    ScreenManagement::GameUpdatesScreen::Reflect(registry);
    ScreenManagement::CreditsScreen::Reflect(registry);
    ScreenManagement::GameIntroScreen::Reflect(registry);
    ScreenManagement::ReviewGameScreen::Reflect(registry);
    // PauseScreen and LevelClearedScreen name LevelExitScreen as their base when they are added,
    // so it stays ahead of both.
    ScreenManagement::LevelExitScreen::Reflect(registry);
    ScreenManagement::PauseScreen::Reflect(registry);
    ScreenManagement::LevelClearedScreen::Reflect(registry);
    ScreenManagement::ChallengeModeLevelClearedScreen::Reflect(registry);
    ScreenManagement::DemoClearedScreen::Reflect(registry);
    ScreenManagement::ChallengeModeInfoScreen::Reflect(registry);
    // Adds itself over ScreenBase with no fields or methods; a screen that names MenuScreen as its
    // base belongs below this line.
    ScreenManagement::MenuScreen::Reflect(registry);
    ScreenManagement::GameModeSelectScreen::Reflect(registry);
    ScreenManagement::GameWorldSelectScreen::Reflect(registry);
    ScreenManagement::GameLevelSelectScreen::Reflect(registry);
    ScreenManagement::ChallengeModeLevelSelectScreen::Reflect(registry);
    ScreenManagement::DifficultySettingScreen::Reflect(registry);
    ScreenManagement::CameraScreen::Reflect(registry);
    ScreenManagement::FPSSettingScreen::Reflect(registry);
    // OptionsScreen and ResetScreen derive straight from ScreenBase, so they depend on the
    // framework call alone and not on MenuScreen's place.
    ScreenManagement::OptionsScreen::Reflect(registry);
    ScreenManagement::ResetScreen::Reflect(registry);
    ScreenManagement::SettingsScreen::Reflect(registry);
    ScreenManagement::AudioScreen::Reflect(registry);
    ScreenManagement::ControlsScreen::Reflect(registry);
    ScreenManagement::EditKeyboardControlsScreen::Reflect(registry);
    ScreenManagement::EditMobileControlsScreen::Reflect(registry);
}
