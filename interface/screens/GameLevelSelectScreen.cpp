/*
 * Builds the level choice for one act and turns a pick into a start event. ActSelection stores the
 * saved game, then PopulateLevelWindow closes the slots and reopens those the cleared count
 * allows; Enter and Exit just move the panel and its back button. Three numberings meet here: a
 * slot 0-5 within the act, a global index 0-17 that counts bosses, and a regular level 1-15 that
 * skips them. LoadSelectedLevel works in a fourth, the scene number, which StartGame reads from
 * _selectedLevel.
 */
#include "interface/screens/GameLevelSelectScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/GameManagerDataTables.h"
#include "core/data/MenuDataSO.h"
#include "core/flow/GameManager.h"
#include "core/saves/GameDataTables.h"
#include "core/saves/SavedLevelLists.h"
#include "core/utils/Utils.h"
#include "core/values/ListVariable.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/screens/ScreensController.h"

#include <algorithm>
#include <array>

namespace ScreenManagement {
namespace {
using Data = GameManagerDataSO;
using game_manager_data::kChestLists;
constexpr auto& kSavedHardModeFlags = saved_game_data::kHardModeFlags;
const engine::Color kChestGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kChestWhite{1.0f, 1.0f, 1.0f, 1.0f};

// 1 to 3 for "act_1" to "act_3", else 0.
int ActNumber(const std::string& act) {
    // The 0 for an unknown name matters to PopulateLevelWindow, which stops on it before the act
    // number is used for offsets and array indexes.
    if (act == "act_1") return 1;
    if (act == "act_2") return 2;
    if (act == "act_3") return 3;
    return 0;
}

// The slot lists are filled through reflection and may be shorter than kSlots, so an index outside
// the list gives null and callers test the result.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}
void Show(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
engine::Image* ImageOf(engine::Button* button) {
    return button ? button->gameObject().GetComponent<engine::Image>() : nullptr;
}
} // namespace

void GameLevelSelectScreen::Enter() {
    ArriveWithBackButton(gameLevelSelectPanel.Get(), gameLevelSelectPanelPositions, backButton.Get(),
                         backButtonPositions, backButtonElement.Get());
}

void GameLevelSelectScreen::Exit() { ClosePanel(); }

void GameLevelSelectScreen::ClosePanel() {
    LeaveWithBackButton(gameLevelSelectPanel.Get(), gameLevelSelectPanelPositions, backButton.Get(),
                        backButtonPositions, backButtonElement.Get());
}

// The saved game must be fetched before the window is built, since the marks and counters read
// _savedGameData. Without a manager it becomes empty: slots still open by cleared count, but no
// saved marks appear and the found and rescued counts read 0.
void GameLevelSelectScreen::ActSelection(const std::string& act) {
    GameManager* manager = GameManager::instance();
    _savedGameData = manager ? manager->SavedGameData() : std::nullopt;
    PopulateLevelWindow(act);
}

// Returns the slots to a closed baseline, so that marks from a previously chosen act do not
// remain. PopulateLevelWindow then only has to add what is open.
void GameLevelSelectScreen::ResetLevelWindow() {
    engine::Sprite* inactiveDiamond = menuData ? menuData->ChildDiamondInactive : nullptr;
    for (int s = 0; s < kSlots; ++s) {
        if (engine::Image* skull = At(levelSelectSkulls, s)) {
            skull->SetSprite(menuData ? menuData->SkullInactive : nullptr);
            Show(skull, false);
        }
    }
    for (int s = 0; s < kRegularSlots; ++s) {
        engine::Button* button = At(levelSelectButtons, s);
        if (button) button->SetEnabled(false);
        engine::Image* chest = At(levelSelectChests, s);
        if (chest) chest->SetColor(kChestGrey);
        engine::Image* face = ImageOf(button);
        // The first slot keeps its number, diamond and grey chest visible and its face clickable,
        // while its button component is still disabled until SetSlotOpen enables it. Slots 1 to 4
        // are hidden and get the disabled face.
        const bool first = s == 0;
        Show(chest, first);
        if (face) {
            face->SetRaycastTarget(first);
            if (!first && menuData) face->SetSprite(menuData->LevelSelectButtonDisabled);
        }
        Show(At(levelSelectNumbers, s), first);
        if (engine::Image* diamond = At(levelSelectDiamonds, s)) {
            Show(diamond, first);
            diamond->SetSprite(inactiveDiamond);
        }
    }
    // The boss slot lies outside the loop above because it has no number, diamond or chest
    // handling; it is closed here through its raycast target.
    if (engine::Image* boss = ImageOf(At(levelSelectButtons, kSlots - 1))) {
        if (menuData) boss->SetSprite(menuData->LevelSelectBossButton);
        boss->SetRaycastTarget(false);
    }
    if (bossProgressBar && menuData) bossProgressBar->SetSprite(menuData->BossProgressBarDefaultState);
}

// Undoes both locks set by the reset: the face must receive raycasts and the button component must
// be enabled before a slot can be pressed.
void GameLevelSelectScreen::SetSlotOpen(int slot, engine::Sprite* sprite) {
    engine::Button* button = At(levelSelectButtons, slot);
    if (engine::Image* face = ImageOf(button)) {
        face->SetSprite(sprite);
        face->SetRaycastTarget(true);
    }
    if (button) button->SetEnabled(true);
}

// Example: act_2 with 8 levels cleared gives base 6, so slots 0 and 1 are shown as cleared and
// slot 2 opens as the next level. The boss of that act would need a count of at least 11.
void GameLevelSelectScreen::PopulateLevelWindow(const std::string& act) {
    _selectedAct = act;
    ResetLevelWindow();
    const int a = ActNumber(act);
    // An unknown act leaves the window in its reset state, with the title and counters unchanged.
    if (a == 0) return;
    const int base = 6 * (a - 1);
    const int cleared = levelsCleared.Value();
    const bool hard = difficultySetting.Value() == "hard";
    SetPanelTitle(a);

    for (int s = 0; s < kRegularSlots && base + s < cleared; ++s) {
        SetSlotOpen(s, menuData ? menuData->LevelSelectButtonActive : nullptr);
        Show(At(levelSelectNumbers, s), true);
        Show(At(levelSelectDiamonds, s), true);
        // Each cleared slot overwrites the bar, so the last one decides: with two cleared, state 1
        // remains. With none cleared the default from the reset stays.
        if (bossProgressBar && menuData && s < static_cast<int>(menuData->BossProgressBarStates.size()))
            bossProgressBar->SetSprite(menuData->BossProgressBarStates[static_cast<std::size_t>(s)]);
        if (_savedGameData) ShowSavedMarks(a, s);
        if (hard) {
            Show(At(levelSelectSkulls, s), true);
            if (_savedGameData) CheckHardModeClearedStatus(base + s);
        }
    }
    // All five regular levels are cleared, which opens the boss. In act 1 a count of 5 is enough;
    // a larger count keeps it open.
    if (cleared > base + 4) {
        SetSlotOpen(kSlots - 1, menuData ? menuData->LevelSelectBossButtonActive : nullptr);
        if (hard) {
            Show(At(levelSelectSkulls, kSlots - 1), true);
            if (_savedGameData) CheckHardModeClearedStatus(base + kSlots - 1);
        }
    } else if (cleared >= base) {
        // The next level to play. An act that is not open yet (fewer cleared than its first
        // level) has no such slot.
        const int next = cleared - base;
        // Here the count lies between base and base + 4, so next is 0 to 4 and always a regular
        // slot. Its skull is shown in hard mode without a saved-flag check, because the level is
        // not cleared yet.
        SetSlotOpen(next, menuData ? menuData->LevelSelectButton : nullptr);
        Show(At(levelSelectNumbers, next), true);
        Show(At(levelSelectDiamonds, next), true);
        if (_savedGameData) ShowSavedMarks(a, next);
        if (hard) Show(At(levelSelectSkulls, next), true);
    }

    // The leading 0 in both arrays is a filler that lets the act number 1 to 3 index them
    // directly.
    const int totals[] = {0, gameManagerData ? gameManagerData->Act1TotalChests : 0,
                          gameManagerData ? gameManagerData->Act2TotalChests : 0,
                          gameManagerData ? gameManagerData->Act3TotalChests : 0};
    const int found[] = {0, _savedGameData ? _savedGameData->totalAct1ChestsCollected : 0,
                         _savedGameData ? _savedGameData->totalAct2ChestsCollected : 0,
                         _savedGameData ? _savedGameData->totalAct3ChestsCollected : 0};
    if (chestCounter) chestCounter->SetText(std::to_string(found[a]) + "/" + std::to_string(totals[a]) + " found");
    const int kids = _savedGameData ? Utils::GetKidsRescued(&*_savedGameData, a) : 0;
    if (kidsCounter) kidsCounter->SetText(std::to_string(kids) + "/15 Rescued");
}

// Converts one slot into both numberings. Act 2, slot 2 is regular level 5 + 2 + 1 = 8 for the
// diamond and global index 6 + 2 = 8 for the chests; in act 3 the same slot gives 13 and 14.
void GameLevelSelectScreen::ShowSavedMarks(int act, int slot) {
    PopulateChildrenDiamonds(5 * (act - 1) + slot + 1, At(levelSelectDiamonds, slot));
    if (CheckChestsCollectedStatus(6 * (act - 1) + slot)) {
        if (engine::Image* chest = At(levelSelectChests, slot)) {
            Show(chest, true);
            chest->SetColor(kChestWhite);
        }
    }
}

void GameLevelSelectScreen::PopulateChildrenDiamonds(int level, engine::Image* image) {
    // The level bound protects the list lookup below, which uses level - 1 and covers 15 regular
    // levels.
    if (!image || !menuData || !_savedGameData || level < 1 || level > 15) return;
    const SaveList& kids = (*_savedGameData).*SavedKidsLists()[static_cast<std::size_t>(level - 1)];
    const auto& states = menuData->DiamondActiveStates;
    if (kids.empty() || states.empty()) return;
    // A record may hold more children than the level has diamonds for: the fullest one shows.
    const std::size_t k = std::min(kids.size(), states.size());
    // The sprite is chosen by the number of children, not by which ones: two saved children select
    // states[1]. An empty list returned earlier, so k - 1 cannot wrap.
    image->SetSprite(states[k - 1]);
}

bool GameLevelSelectScreen::CheckChestsCollectedStatus(int index) const {
    // Every sixth index is a boss, which has no chest list, and is rejected before the conversion
    // below.
    if (!gameManagerData || index < 0 || index >= 18 || index % 6 == 5) return false;
    // Removes the bosses from the numbering: global index 8 becomes 1 * 5 + 2 = 7, the zero-based
    // place of the eighth regular level.
    const int regular = (index / 6) * 5 + index % 6;
    const ListVariable* chests = gameManagerData->*kChestLists[static_cast<std::size_t>(regular)];
    return chests && chests->GetTotalCount() >= chests->comparisonValue;
}

void GameLevelSelectScreen::CheckHardModeClearedStatus(int index) {
    if (!_savedGameData || index < 0 || index >= 18 || !menuData) return;
    // Only a stored value of exactly 1 counts as cleared; otherwise the skull keeps the inactive
    // sprite from the reset.
    if ((*_savedGameData).*kSavedHardModeFlags[static_cast<std::size_t>(index)] != 1) return;
    if (engine::Image* skull = At(levelSelectSkulls, index % 6)) skull->SetSprite(menuData->SkullActive);
}

void GameLevelSelectScreen::SetPanelTitle(int val) {
    if (panelTitleText) panelTitleText->SetText("Act " + std::to_string(val) + " Level select");
}

// The argument is a scene number relative to act 1, where the first level is 2. Act 2 adds 6 and
// act 3 adds 12, so 3 picked in act 2 starts scene 9.
void GameLevelSelectScreen::LoadSelectedLevel(int level) {
    ClosePanel();
    _selectedLevel = level;
    if (_selectedAct == "act_1" && level == 2) {
        // The game's first level opens with the story intro; a scene without the intro starts it.
        IScreenStateMachine* screens = screensController ? screensController->screenStateMachine() : nullptr;
        // When the intro takes over, this returns before the fade and before ExitSceneEvent;
        // LoadLevelFromIntroExit starts the level instead. If the intro cannot be entered, the
        // normal path below continues with level 2.
        if (screens && screens->Enter("GameIntroScreen")) return;
    }
    if (_selectedAct == "act_2") _selectedLevel += 6;
    if (_selectedAct == "act_3") _selectedLevel += 12;
    if (screenOverlay) {
        engine::Ref<GameLevelSelectScreen> self(this);
        // The level starts when the fade has finished. The callback holds a Ref and tests it,
        // rather than using this directly, because the screen may be gone by then.
        engine::Tweens::Alpha(*screenOverlay, 1.0f, 1.0f).OnComplete([self] {
            if (self) self->StartGame();
        });
    } else {
        StartGame();
    }
    // With an overlay this is raised as the fade begins, ahead of StartGameEvent; without one it
    // follows StartGameEvent.
    ExitSceneEvent.Invoke();
}

// Sets the scene number itself, so it does not depend on an earlier pick, and starts at once
// without a fade or ExitSceneEvent.
void GameLevelSelectScreen::LoadLevelFromIntroExit() {
    _selectedLevel = 2;
    StartGame();
}

void GameLevelSelectScreen::StartGame() { StartGameEvent.Invoke(_selectedLevel); }

void GameLevelSelectScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = GameLevelSelectScreen;
    // Scene data and event bindings refer to these strings, so a renamed member should keep its
    // registered name.
    registry.Add<GameLevelSelectScreen, MenuScreen>(kTypeName)
        .Field("screensController", &Self::screensController)
        .Field("gameManagerData", &Self::gameManagerData)
        .Field("levelsCleared", &Self::levelsCleared)
        .Field("difficultySetting", &Self::difficultySetting)
        .Field("gameLevelSelectPanel", &Self::gameLevelSelectPanel)
        .Field("gameLevelSelectPanelPositions", &Self::gameLevelSelectPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("chestCounter", &Self::chestCounter)
        .Field("kidsCounter", &Self::kidsCounter)
        .Field("panelTitleText", &Self::panelTitleText)
        .Field("bossProgressBar", &Self::bossProgressBar)
        .Field("levelSelectButtons", &Self::levelSelectButtons)
        .Field("levelSelectNumbers", &Self::levelSelectNumbers)
        .Field("levelSelectDiamonds", &Self::levelSelectDiamonds)
        .Field("levelSelectSkulls", &Self::levelSelectSkulls)
        .Field("levelSelectChests", &Self::levelSelectChests)
        .Field("StartGameEvent", &Self::StartGameEvent)
        .Field("ExitSceneEvent", &Self::ExitSceneEvent)
        .Method("ActSelection", &Self::ActSelection)
        .Method("LoadSelectedLevel", &Self::LoadSelectedLevel)
        .Method("LoadLevelFromIntroExit", &Self::LoadLevelFromIntroExit)
        .Method("ResetLevelSelector", &Self::ResetLevelSelector);
}

} // namespace ScreenManagement
