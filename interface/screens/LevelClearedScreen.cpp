/*
 * Fills and runs the panel shown when a story level ends. Start writes the title; Enter rearms the
 * leave guard, refreshes chests and score from the shared game data, then brings in the overlay
 * and the panel. The buttons hand their event to LevelExitScreen, which raises it once the fade is
 * over, while the Call methods raise the same events at once. Rescued children arrive separately,
 * one slot per call.
 */
#include "interface/screens/LevelClearedScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/UIManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/values/IntVariable.h"
#include "engine//object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>

namespace ScreenManagement {
namespace {
using UI = UIManagerDataSO;
// Pointers to members, so that one index picks a level's chest total: entry 0 is Level1TotalChests
// and entry 14 is Level15TotalChests. The order has to match what RegularLevelOf returns, or a
// level would be shown against another one's total.
constexpr std::array<int UI::*, 15> kLevelTotalChests = {
    &UI::Level1TotalChests,  &UI::Level2TotalChests,  &UI::Level3TotalChests,  &UI::Level4TotalChests,
    &UI::Level5TotalChests,  &UI::Level6TotalChests,  &UI::Level7TotalChests,  &UI::Level8TotalChests,
    &UI::Level9TotalChests,  &UI::Level10TotalChests, &UI::Level11TotalChests, &UI::Level12TotalChests,
    &UI::Level13TotalChests, &UI::Level14TotalChests, &UI::Level15TotalChests};

// The regular level (0-14) of a scene, or -1 for a boss scene and anything outside the story.
int RegularLevelOf(int scene) {
    // The acts start at scenes 2, 8 and 14, and the first five scenes of each are regular. Scene 9
    // falls in act 1 with first = 8, giving 5 + 9 - 8 = 6, the seventh table entry. Scene 7 lies
    // after the first act's 2 to 6 and before 8, so it drops through to -1.
    for (int act = 0; act < 3; ++act) {
        const int first = 2 + 6 * act;
        if (scene >= first && scene < first + 5) return act * 5 + scene - first;
    }
    return -1;
}
} // namespace

// The title is written here and not in Enter, so entering again leaves it as it is. World 2 with
// scene 9 reads "Act 2 - 2 Cleared".
void LevelClearedScreen::Start() {
    if (levelClearedCounterText && gameData) levelClearedCounterText->SetText(ActAndLevelTitle(*gameData) + " Cleared");
}

void LevelClearedScreen::Enter() {
    // LeaveLevel sets the guard and does not clear it, so without this call the leave buttons
    // would do nothing on a later visit.
    ResetLeave();
    PopulateLevelClearedMenuData();
    FadeOverlayRealTime(backgroundFadeAmount, backgroundOverlayFadeSpeed);
    if (levelClearedPanel) SlideIn(*levelClearedPanel, levelClearedPanelPositions, SlideAxis::Y);
    PlaySwoosh(true);
}

void LevelClearedScreen::Exit() {
    if (levelClearedPanel) SlideOut(*levelClearedPanel, levelClearedPanelPositions, SlideAxis::Y);
    PlaySwoosh(false);
}

void LevelClearedScreen::PopulateLevelClearedMenuData() {
    if (!gameData) return;
    const int regular = RegularLevelOf(gameData->CurrentLevel);
    // A boss scene yields -1 and skips this block: the chest text keeps its earlier content, and
    // the table is not indexed with a negative number.
    if (regular >= 0 && chestCounterText && gameData->LevelData) {
        // Without uiManagerData the total falls back to 0, so three opened chests would read
        // "3/0".
        const int total = uiManagerData ? uiManagerData->*kLevelTotalChests[static_cast<std::size_t>(regular)] : 0;
        chestCounterText->SetText(std::to_string(gameData->LevelData->ChestsOpened) + "/" + std::to_string(total));
    }
    if (scoreText) scoreText->SetText("Score: " + std::to_string(gameData->GameScore ? gameData->GameScore->Value : 0));
}

// The index counts from 1: values 1 to 3 become slots 0 to 2, and any other is dropped before the
// arrays are read. Icon and orb are checked apart, so a slot may have one without the other. The
// name plays no part in the choice.
void LevelClearedScreen::UpdateLevelClearedChildIcons(const std::string& /*name*/, int index, engine::Sprite* icon) {
    const std::array<engine::Image*, 3> icons = {windowChildIcon1.Get(), windowChildIcon2.Get(),
                                                 windowChildIcon3.Get()};
    const std::array<engine::Image*, 3> orbs = {windowChildOrb1.Get(), windowChildOrb2.Get(), windowChildOrb3.Get()};
    if (index < 1 || index > 3) return;
    const auto slot = static_cast<std::size_t>(index - 1);
    if (icons[slot]) icons[slot]->SetSprite(icon);
    if (orbs[slot]) orbs[slot]->gameObject().SetActive(true);
}

// The event is raised by LeaveLevel at the end of the fade, and a further press during the same
// visit is ignored, whichever of the three leave buttons it comes from.
void LevelClearedScreen::ExitGame() {
    LeaveLevel(ExitGameEvent, "ExitGameEvent", levelClearedPanel.Get(), levelClearedPanelPositions, exitFadeSpeed);
}
void LevelClearedScreen::ResetLevel() {
    LeaveLevel(ResetLevelEvent, "ResetLevelEvent", levelClearedPanel.Get(), levelClearedPanelPositions, exitFadeSpeed);
}
void LevelClearedScreen::NextLevel() {
    LeaveLevel(NextLevelUIEvent, "NextLevelUIEvent", levelClearedPanel.Get(), levelClearedPanelPositions,
               exitFadeSpeed);
}
// Raises without fade or slide, and neither reads nor sets the leave guard; the same goes for the
// two methods below.
void LevelClearedScreen::CallExitGameEvent() { RaiseNow(ExitGameEvent, "ExitGameEvent"); }
void LevelClearedScreen::CallResetLevelEvent() { RaiseNow(ResetLevelEvent, "ResetLevelEvent"); }
void LevelClearedScreen::CallNextLevelEvent() { RaiseNow(NextLevelUIEvent, "NextLevelUIEvent"); }

// Exposes the child icon update in its one-number form, which supplies rescuedChildIcon itself;
// the three-argument form stays callable from C++ alone.
void LevelClearedScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = LevelClearedScreen;
    registry.Add<LevelClearedScreen, LevelExitScreen>(kTypeName)
        .Field("gameData", &Self::gameData)
        .Field("uiManagerData", &Self::uiManagerData)
        .Field("levelClearedPanel", &Self::levelClearedPanel)
        .Field("levelClearedPanelPositions", &Self::levelClearedPanelPositions)
        .Field("levelClearedCounterText", &Self::levelClearedCounterText)
        .Field("chestCounterText", &Self::chestCounterText)
        .Field("scoreText", &Self::scoreText)
        .Field("windowChildIcon1", &Self::windowChildIcon1)
        .Field("windowChildIcon2", &Self::windowChildIcon2)
        .Field("windowChildIcon3", &Self::windowChildIcon3)
        .Field("windowChildOrb1", &Self::windowChildOrb1)
        .Field("windowChildOrb2", &Self::windowChildOrb2)
        .Field("windowChildOrb3", &Self::windowChildOrb3)
        .Field("rescuedChildIcon", &Self::rescuedChildIcon)
        .Field("ExitGameEvent", &Self::ExitGameEvent)
        .Field("ResetLevelEvent", &Self::ResetLevelEvent)
        .Field("NextLevelUIEvent", &Self::NextLevelUIEvent)
        .Field("exitFadeSpeed", &Self::exitFadeSpeed)
        .Method("PopulateLevelClearedMenuData", &Self::PopulateLevelClearedMenuData)
        .Method("UpdateLevelClearedChildIcon", &Self::UpdateLevelClearedChildIcon)
        .Method("ExitGame", &Self::ExitGame)
        .Method("ResetLevel", &Self::ResetLevel)
        .Method("NextLevel", &Self::NextLevel)
        .Method("CallExitGameEvent", &Self::CallExitGameEvent)
        .Method("CallResetLevelEvent", &Self::CallResetLevelEvent)
        .Method("CallNextLevelEvent", &Self::CallNextLevelEvent);
}

} // namespace ScreenManagement
