#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

#include <string>

namespace engine {
class Button;
class RectTransform;
class TypeRegistry;
} // namespace engine
class BoolVariable;
class GameManagerDataSO;

namespace ScreenManagement {

// The rating prompt: its rating button opens the game's page for the platform it runs on.
class ReviewGameScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "ReviewGameScreen";

    GameManagerDataSO* gameData = nullptr;
    BoolVariable* IsAndroidPlatform = nullptr;
    BoolVariable* IsIOSPlatform = nullptr;
    engine::Ref<engine::RectTransform> reviewGamePanel;
    engine::Ref<engine::RectTransform> backButton;
    engine::Ref<engine::RectTransform> linksPanel;
    engine::Ref<engine::Button> ratingButtonElement;
    engine::Ref<engine::Button> backButtonElement;
    engine::Vector2 reviewGamePanelPositions;
    engine::Vector2 backButtonPositions;
    engine::Vector2 linksPanelPositions;
    // The game's page for each platform: settings of the build.
    std::string androidPageLink;
    std::string iosPageLink;

    void Start() override;
    void Enter() override;
    void Exit() override;
    void OpenGamePage();

    static void Reflect(engine::TypeRegistry& registry);
};

} // namespace ScreenManagement
