/*
 * Fills the challenge level slots from saved progress. Each method looks its widgets up through At
 * and skips those that are absent, so a partly filled scene still works. Activate also sets the
 * reward mark, but the best time needs its own ShowBestTime call.
 */
#include "interface/challenge/ChallengeLevelButtons.h"

#include "core/data/MenuDataSO.h"
#include "core/utils/Utils.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/challenge/ChallengeLevels.h"

namespace {
// Null stands for both an index outside the list and an empty reference, so callers need one test.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}
} // namespace

void ChallengeLevelButtons::ShowBestTime(const GameManagerDataSO& data, int index) const {
    const int time = challenge::BestTime(data, index + 1);
    engine::Text* field = At(timeFields, index);
    // A time of 0 means no recorded finish and leaves the text alone.
    if (time > 0 && field) field->SetText(Utils::FormatTime(static_cast<float>(time)));
}

void ChallengeLevelButtons::ShowRewardDiamond(const GameManagerDataSO& data, int index) const {
    engine::Image* diamond = At(diamonds, index);
    if (!diamond || !menuData) return;
    // Runs upward without stopping, so a later reward overwrites an earlier one: with rewards 0
    // and 2 earned, sprite 2 remains.
    for (int reward = 0; reward < 3; ++reward) {
        if (!challenge::RewardEarned(data, index + 1, reward)) continue;
        if (reward < static_cast<int>(menuData->DiamondActiveStates.size()))
            diamond->SetSprite(menuData->DiamondActiveStates[static_cast<std::size_t>(reward)]);
    }
}

void ChallengeLevelButtons::Activate(const GameManagerDataSO& data, int index) const {
    if (engine::Button* button = At(buttons, index)) {
        if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
            image->SetRaycastTarget(true);
            if (menuData) image->SetSprite(menuData->LevelSelectButtonActive);
        }
    }
    if (engine::Image* number = At(numbers, index)) number->gameObject().SetActive(true);
    if (engine::Image* diamond = At(diamonds, index)) diamond->gameObject().SetActive(true);
    if (engine::Text* field = At(timeFields, index)) field->gameObject().SetActive(true);
    ShowRewardDiamond(data, index);
}
