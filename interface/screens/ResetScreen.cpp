/*
 * Lets the player pick game or shop data, then erases the choice and reloads the game.
 * ResetDataSelection records the choice in two flags and enables the confirm button; ResetGame
 * acts on those flags, deletes save files, clears the values held in memory and closes the panel.
 * ClosePanel serves both ways out: a plain exit drops the selection, while a reset loads the
 * reload scene once the panel has gone.
 */
#include "interface/screens/ResetScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/GameManagerDataTables.h"
#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/stats/Statistics.h"
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/StringVariable.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ScreenManagement {

namespace {
// Passed as tween durations; both fades run on real time, so they do not depend on the game's time
// scale.
constexpr float kNoticeFade = 0.2f;
constexpr float kOverlayFade = 0.5f;

using Data = GameManagerDataSO;

// The run state the erase clears, in the order it clears it.
constexpr IntVariable* Data::*kCounters[] = {&Data::LevelsCleared, &Data::WorldsCleared, &Data::GameScore,
                                             &Data::EnemiesKilled};
using game_manager_data::kChallengeRewards;
using game_manager_data::kChallengeTimes;
using game_manager_data::kChestLists;
using game_manager_data::kHardModeFlags;
using game_manager_data::kKidLists;
// Pointers to members, so one loop can zero the currencies of any GameManagerDataSO. They belong
// to the shop reset and are not touched by ClearRunState.
constexpr IntVariable* Data::*kCurrencies[] = {&Data::CoinsCollected, &Data::GreenGemsCollected,
                                               &Data::BlueGemsCollected, &Data::PurpleGemsCollected};

// This helper and the two after it accept null, so a value or event that was not bound is skipped
// and the reset carries on.
void SetInt(IntVariable* variable, int value) {
    if (variable) variable->SetValue(value);
}
void SetText(StringVariable* variable, const std::string& value) {
    if (variable) variable->SetValue(value);
}
void Raise(GameEvent* event) {
    if (event) event->Raise();
}
} // namespace

void ResetScreen::Enter() {
    FadeBackgroundOverlay(true);
    if (resetPanel) SlideIn(*resetPanel, resetPanelPositions, SlideAxis::Y);
    if (backButton) {
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

// A plain exit also forgets the selection, so the player has to choose again on the next visit.
void ResetScreen::Exit() { ClosePanel(false); }

void ResetScreen::FadeNotice(float alpha) {
    if (shopNotice) engine::Tweens::Alpha(*shopNotice, alpha, kNoticeFade).SetRealTime();
}

// Clears both status icons and the notice first, then shows those of the new choice. The two kinds
// exclude each other: choosing shop data after game data sets _resetShopData and clears
// _resetGameData, so one confirm erases one kind.
void ResetScreen::ResetDataSelection(const std::string& dataType) {
    ShowStateIcon(resetGameStateStatus.Get(), false);
    ShowStateIcon(resetShopStateStatus.Get(), false);
    FadeNotice(0.0f);
    const bool game = dataType == kGameData;
    if (game || dataType == kShopData) {
        _resetGameData = game;
        _resetShopData = !game;
        ShowStateIcon(game ? resetGameStateStatus.Get() : resetShopStateStatus.Get(), true);
        if (shopNotice) shopNotice->SetText("Warning: " + (game ? gameDataMessage : shopDataMessage));
        FadeNotice(1.0f);
    }
    // The button follows the flags that ResetGame tests, so it is enabled only when there is
    // something to erase.
    if (confirmButton) confirmButton->SetInteractable(_resetGameData || _resetShopData);
}

void ResetScreen::ResetGame() {
    // The confirm button is the only way here; a second press while the panel leaves is ignored.
    if (_reloading || (!_resetGameData && !_resetShopData)) return;
    _reloading = true;
    // Progress is spread over several files, each deleted by name; the shop file is not part of
    // this step and has its own branch below.
    if (_resetGameData) {
        for (const char* file : kProgressFiles) SaveSystem::DeleteGameData(file);
    }
    if (_resetShopData) {
        // The file goes first, then the values in memory are zeroed, and only then is the save
        // event raised. Raised any earlier, a save made in answer could write the old currency
        // amounts back.
        SaveSystem::DeleteGameData(kShopFile);
        if (gameManagerData) {
            for (IntVariable* Data::*currency : kCurrencies) SetInt(gameManagerData->*currency, 0);
            SetText(gameManagerData->SavedEquippedWeapon, "");
        }
        Raise(SaveGameDataEvent);
    }
    Raise(ResetGameEvent);
    Statistics::ResetTotalPlayTime();
    SetText(controlsType, "");
    SetText(joystickType, "");
    // Runs for either choice and works on memory alone; which files are deleted was settled by the
    // flags above.
    ClearRunState();
    FadeOutAudioSource(envSounds.Get(), audioFadeOutAmount, 0.0f);
    // Darkens the screen on real time while the panel leaves. The reload waits for the panel's
    // slide and not for this fade.
    if (fullscreenOverlay) engine::Tweens::Alpha(*fullscreenOverlay, 1.0f, kOverlayFade).SetRealTime();
    ClosePanel(true);
}

// Without game data there is nothing to clear, and the rest of ResetGame still runs. Every object
// is emptied or zeroed in place and none is replaced, so pointers to them held elsewhere stay
// valid.
void ResetScreen::ClearRunState() {
    if (!gameManagerData) return;
    Data& data = *gameManagerData;
    SetText(data.DifficultySetting, "");
    for (IntVariable* Data::*counter : kCounters) SetInt(data.*counter, 0);
    if (data.SecretAreaLocations) data.SecretAreaLocations->ClearValues();
    for (IntVariable* Data::*flag : kHardModeFlags) SetInt(data.*flag, 0);
    // Emptied in place: nobody listens for these lists being cleared.
    for (const auto& lists : {kChestLists, kKidLists}) {
        // The outer loop walks the chest and kid tables, the inner one the list members each table
        // names; a list that is not bound is skipped.
        for (ListVariable* Data::*list : lists) {
            if (data.*list) (data.*list)->Value->clear();
        }
    }
    for (IntVariable* Data::*time : kChallengeTimes) SetInt(data.*time, 0);
    for (BoolVariable* Data::*reward : kChallengeRewards) {
        if (data.*reward) (data.*reward)->SetValue(false);
    }
}

// Both buttons are disabled before anything moves, so neither can be pressed while the panel
// leaves. The back button's slide and the closing sound are common to both ways out.
void ResetScreen::ClosePanel(bool resetGame) {
    if (backButtonElement) backButtonElement->SetInteractable(false);
    if (confirmButton) confirmButton->SetInteractable(false);
    if (resetGame) {
        if (resetPanel) {
            // Leaves on the side opposite to the normal exit, as LevelExitScreen does: an x of
            // -400 sends the panel to 400. The reload hangs on the end of this slide, so the
            // animation is seen before the scene is replaced.
            tParmsOut.Apply(engine::Tweens::MoveAnchoredY(*resetPanel, -resetPanelPositions.x, easeOutSpeed))
                .OnComplete([this] { ReloadGame(); });
        } else {
            // With no panel there is no slide to wait for, so the reload starts here; otherwise it
            // would not happen at all.
            ReloadGame();
        }
    } else {
        // Undoes what ResetDataSelection set up: flags, icons and notice. The reset branch leaves
        // them alone, because the scene is about to be replaced.
        _resetGameData = false;
        _resetShopData = false;
        ShowStateIcon(resetGameStateStatus.Get(), false);
        ShowStateIcon(resetShopStateStatus.Get(), false);
        FadeNotice(0.0f);
        if (resetPanel) SlideOut(*resetPanel, resetPanelPositions, SlideAxis::Y);
    }
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

// Needs a current runtime, since the pointer is used without a check.
void ResetScreen::ReloadGame() { engine::Runtime::Current()->scenes.LoadScene(kReloadScene); }

// Touches just the two control settings and raises no event, so quitting from here asks for no
// save.
void ResetScreen::OnApplicationQuit() {
    SetText(controlsType, "");
    SetText(joystickType, "");
}

// ResetDataSelection and ResetGame are the two methods a button can reach by name; closing and
// reloading stay internal steps.
void ResetScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = ResetScreen;
    registry.Add<ResetScreen, ScreenBase>(kTypeName)
        .Field("gameManagerData", &Self::gameManagerData)
        .Field("resetPanel", &Self::resetPanel)
        .Field("resetPanelPositions", &Self::resetPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("fullscreenOverlay", &Self::fullscreenOverlay)
        .Field("shopNotice", &Self::shopNotice)
        .Field("gameDataMessage", &Self::gameDataMessage)
        .Field("shopDataMessage", &Self::shopDataMessage)
        .Field("resetGameStateStatus", &Self::resetGameStateStatus)
        .Field("resetShopStateStatus", &Self::resetShopStateStatus)
        .Field("confirmButton", &Self::confirmButton)
        .Field("controlsType", &Self::controlsType)
        .Field("joystickType", &Self::joystickType)
        .Field("audioFadeOutAmount", &Self::audioFadeOutAmount)
        .Field("envSounds", &Self::envSounds)
        .Field("SaveGameDataEvent", &Self::SaveGameDataEvent)
        .Field("ResetGameEvent", &Self::ResetGameEvent)
        .Method("ResetDataSelection", &Self::ResetDataSelection)
        .Method("ResetGame", &Self::ResetGame);
}

} // namespace ScreenManagement
