#pragma once

#include "core/saves/GameData.h"
#include "engine/object/Event.h"
#include "engine/time/Routine.h"
#include "interface/screens/MenuScreen.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
}
class GameManagerDataSO;

namespace ScreenManagement {

// The five challenge levels (scenes 20 to 24). The first is always open, the others with 10, 20,
// 30 and 40 rescued children and never in the demo edition; a locked one answers with a message
// that fades after a few seconds. Each button shows its best time and reward mark.
class ChallengeModeLevelSelectScreen : public MenuScreen {
public:
    static constexpr const char* kTypeName = "ChallengeModeLevelSelectScreen";

    GameManagerDataSO* gameManagerData = nullptr;
    engine::Ref<engine::RectTransform> challengeModeLevelPanel;
    engine::Vector2 challengeModeLevelPanelPositions{420.0f, 0.0f};
    engine::Ref<engine::RectTransform> backButton;
    engine::Vector2 backButtonPositions{260.0f, 150.0f};
    engine::Ref<engine::Button> backButtonElement;
    engine::Ref<engine::Text> challengeModeMessageField;
    engine::Ref<engine::Text> kidsCounter;
    std::vector<engine::Ref<engine::Button>> levelSelectButtons;
    std::vector<engine::Ref<engine::Image>> levelSelectNumbers;
    std::vector<engine::Ref<engine::Image>> levelSelectDiamonds;
    std::vector<engine::Ref<engine::Text>> levelSelectButtonsTimefield;
    engine::Event<int> StartGameEvent;
    engine::Event<> ExitSceneEvent;

    void Start() override;
    void Enter() override;
    void Exit() override;

    void ChallengeModeLevelSelection(int level);

    static void Reflect(engine::TypeRegistry& registry);

private:
    void PopulateChallengeLevels();
    int KidsRescuedCount() const;
    void DisplayMessage(int count, int level, bool demoMode);
    void HideMessage();
    engine::Routine StartMessageFadeOut();
    void LoadSelectedLevel(int level);
    void StartGame(int level);
    void ClosePanel();

    engine::WaitForSeconds _waitTime{5.0f};
    std::optional<GameData> _savedGameData;
};

} // namespace ScreenManagement
