#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class TypeRegistry;
} // namespace engine
class GameManagerDataSO;
class MenuController;
class MenuDataSO;

// The older challenge level list: opens the buttons that the rescued children allow and shows
// each level's best time and reward mark. The challenge level-select screen does the same job.
class ChallengeModeMenuController : public engine::Behaviour {
public:
    MenuDataSO* menuData = nullptr;
    GameManagerDataSO* gameManagerData = nullptr;
    engine::Ref<MenuController> menuController;
    engine::Ref<engine::Text> challengeModeMessageField;
    std::vector<engine::Ref<engine::Button>> levelSelectButtons;
    std::vector<engine::Ref<engine::Image>> levelSelectNumbers;
    std::vector<engine::Ref<engine::Image>> levelSelectDiamonds;
    std::vector<engine::Ref<engine::Text>> levelSelectButtonsTimefield;

    void PopulateChallengeLevels();

    static void Reflect(engine::TypeRegistry& registry);
};
