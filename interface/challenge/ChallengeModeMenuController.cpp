/*
 * Fills the challenge level list from the game data. One pass over the level buttons asks the
 * challenge helpers which levels are open and hands those to a ChallengeLevelButtons built over
 * this controller's own lists. The rescued-kids count is taken once, before the loop, and decides
 * every level of the pass.
 */
#include "interface/challenge/ChallengeModeMenuController.h"

#include "core/data/MenuDataSO.h"
#include "engine/reflection/TypeBuilder.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/challenge/ChallengeLevelButtons.h"
#include "interface/challenge/ChallengeLevels.h"
#include "interface/services/MenuController.h"
#include <algorithm>

void ChallengeModeMenuController::PopulateChallengeLevels() {
    if (!gameManagerData) return;
    const int kids = challenge::KidsRescuedCount(*gameManagerData);
    const ChallengeLevelButtons buttons{menuData, levelSelectButtons, levelSelectNumbers, levelSelectDiamonds,
                                        levelSelectButtonsTimefield};
    // The smaller of the two counts bounds the loop, so surplus buttons are left as they are and i
    // fits both the buttons and the levels.
    const int count = std::min(static_cast<int>(levelSelectButtons.size()), challenge::kLevels);
    for (int i = 0; i < count; ++i) {
        // The first level needs no open check and is not activated here; only its time and diamond
        // are filled in.
        if (i == 0) {
            buttons.ShowBestTime(*gameManagerData, 0);
            buttons.ShowRewardDiamond(*gameManagerData, 0);
            continue;
        }
        // LevelOpen counts levels from 1 while the lists count from 0, so i = 1 asks about level
        // 2. A closed level is passed over without ending the loop.
        if (!challenge::LevelOpen(*gameManagerData, i + 1, kids)) continue;
        buttons.ShowBestTime(*gameManagerData, i);
        buttons.Activate(*gameManagerData, i);
    }
}

void ChallengeModeMenuController::Reflect(engine::TypeRegistry& registry) {
    using Self = ChallengeModeMenuController;
    registry.Add<ChallengeModeMenuController, engine::Behaviour>("ChallengeModeMenuController")
        .Field("menuData", &Self::menuData)
        .Field("gameManagerData", &Self::gameManagerData)
        .Field("menuController", &Self::menuController)
        .Field("challengeModeMessageField", &Self::challengeModeMessageField)
        .Field("levelSelectButtons", &Self::levelSelectButtons)
        .Field("levelSelectNumbers", &Self::levelSelectNumbers)
        .Field("levelSelectDiamonds", &Self::levelSelectDiamonds)
        .Field("levelSelectButtonsTimefield", &Self::levelSelectButtonsTimefield)
        .Method("PopulateChallengeLevels", &Self::PopulateChallengeLevels);
}
