#pragma once

#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class GameManagerDataSO;
class MenuDataSO;

// The five challenge level buttons that both challenge lists fill: the best time, the reward mark
// and the open look. Index i is challenge level i + 1; a slot the scene lacks is skipped.
struct ChallengeLevelButtons {
    const MenuDataSO* menuData;
    const std::vector<engine::Ref<engine::Button>>& buttons;
    const std::vector<engine::Ref<engine::Image>>& numbers;
    const std::vector<engine::Ref<engine::Image>>& diamonds;
    const std::vector<engine::Ref<engine::Text>>& timeFields;

    // "mm:ss" of the best time when the level was ever finished; the authored text otherwise.
    void ShowBestTime(const GameManagerDataSO& data, int index) const;
    // The highest earned reward decides the mark; none earned keeps the authored one.
    void ShowRewardDiamond(const GameManagerDataSO& data, int index) const;
    // Clickable with the open sprite; number, mark and time shown; the mark set.
    void Activate(const GameManagerDataSO& data, int index) const;
};
