#pragma once

#include "core/saves/GameData.h"
#include "core/values/References.h"
#include "engine/object/Event.h"
#include "interface/screens/MenuScreen.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Text;
} // namespace engine
class GameManagerDataSO;

namespace ScreenManagement {

class ScreensController;

// The six level slots of one act: five regular levels cleared in order and the boss level, with
// the rescued-children diamond, the all-chests mark and the hard-mode skull of each, rebuilt from
// the number of cleared levels and the saved progress on every act choice. A pick fades to black
// and raises the start event with the scene number; the game's first level goes through the intro.
class GameLevelSelectScreen : public MenuScreen {
public:
    static constexpr const char* kTypeName = "GameLevelSelectScreen";
    static constexpr int kSlots = 6;
    static constexpr int kRegularSlots = 5;

    engine::Ref<ScreensController> screensController;
    GameManagerDataSO* gameManagerData = nullptr;
    IntReference levelsCleared;
    StringReference difficultySetting;
    engine::Ref<engine::RectTransform> gameLevelSelectPanel;
    engine::Vector2 gameLevelSelectPanelPositions{420.0f, 0.0f};
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions{260.0f, 150.0f};
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::Text> chestCounter;
    engine::Ref<engine::Text> kidsCounter;
    engine::Ref<engine::Text> panelTitleText;
    engine::Ref<engine::Image> bossProgressBar;
    std::vector<engine::Ref<engine::Button>> levelSelectButtons;
    std::vector<engine::Ref<engine::Image>> levelSelectNumbers;
    std::vector<engine::Ref<engine::Image>> levelSelectDiamonds;
    std::vector<engine::Ref<engine::Image>> levelSelectSkulls;
    std::vector<engine::Ref<engine::Image>> levelSelectChests;
    engine::Event<int> StartGameEvent;
    engine::Event<> ExitSceneEvent;

    void Enter() override;
    void Exit() override;

    void ActSelection(const std::string& act);
    void LoadSelectedLevel(int level);
    void LoadLevelFromIntroExit();
    void ResetLevelSelector() { ResetLevelWindow(); }

    const std::string& selectedAct() const { return _selectedAct; }
    int selectedLevel() const { return _selectedLevel; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void PopulateLevelWindow(const std::string& act);
    void ResetLevelWindow();
    // Whether the level of global index g (0-17) has all its chests opened; never for a boss.
    bool CheckChestsCollectedStatus(int index) const;
    void CheckHardModeClearedStatus(int index);
    // The diamond of regular level r (1-15) from the saved rescued children.
    void PopulateChildrenDiamonds(int level, engine::Image* image);
    void SetPanelTitle(int val);
    void ClosePanel();
    void StartGame();
    // A regular slot's marks from the saved progress: its diamond and, when all are found, its chests.
    void ShowSavedMarks(int act, int slot);
    void SetSlotOpen(int slot, engine::Sprite* sprite);

    std::optional<GameData> _savedGameData;
    std::string _selectedAct;
    int _selectedLevel = 0;
};

} // namespace ScreenManagement
