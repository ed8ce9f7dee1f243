/*
 * Declares the title screen: a ScreenBase with its own Start, Enter and Exit, public handlers for
 * the boot event, the sign-in result and button presses, and private helpers for the messages, the
 * overlay and closing. Widgets are held as Ref handles, while shared data and sprites are plain
 * pointers that start null. The members are public, so they can be bound from outside the class.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

#include <string>
#include <vector>

namespace engine {
// Declarations are enough here because these types appear just behind pointers, references and
// Ref; a source file that calls into them has to include their full headers.
class Button;
class Image;
class RectTransform;
class Scrollbar;
class Sprite;
class Text;
class TypeRegistry;
} // namespace engine
class GameManagerDataSO;

namespace ScreenManagement {

// The title screen: version, the start-up message or a tip, the sliding menu panels and the game
// service's sign-in and its two views.
class HomeScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "HomeScreen";

    GameManagerDataSO* gameData = nullptr;
    float startupMessageDelay = 4.0f;
    engine::Ref<engine::Text> appVersionNumberField;
    engine::Ref<engine::Text> startUpMessageField;
    engine::Ref<engine::Text> authenticationMessageField;
    engine::Ref<engine::Button> fullScreenOverlayButton;
    engine::Ref<engine::Image> fullScreenOverlay;
    engine::Ref<engine::RectTransform> gameLogo;
    engine::Vector2 gameLogoPositions;
    engine::Ref<engine::RectTransform> playButton;
    engine::Vector2 playButtonPositions;
    engine::Ref<engine::RectTransform> versionNumberFieldTransform;
    engine::Vector2 versionNumberFieldPositions;
    engine::Ref<engine::RectTransform> storeIconsPanel;
    engine::Vector2 storeIconsPanelPositions;
    engine::Ref<engine::RectTransform> platformSpecificButtons;
    engine::Vector2 gameServiceButtonPositions;
    engine::Ref<engine::RectTransform> actionButtons;
    engine::Vector2 actionButtonPositions;
    engine::Ref<engine::GameObject> achievementsButton;
    engine::Ref<engine::GameObject> leaderBoardsButton;
    engine::Ref<engine::GameObject> gameServiceLoginButton;
    engine::Ref<engine::Image> gameServiceButtonImage;
    engine::Sprite* gameServiceButtonActiveSprite = nullptr;
    engine::Sprite* gameServiceButtonInactiveSprite = nullptr;
    engine::Ref<engine::Scrollbar> gameShopScrollbar;
    // Empty on a newly built screen, so an index into it is valid only after a check of its size.
    std::vector<std::string> gamePlayTips;
    // Carries no arguments: a listener learns that it fired and has to read any details from the
    // screen itself.
    engine::Event<> ScreenInitializedEvent;
    bool initialized = false;

    void Start() override;
    void Enter() override;
    void Exit() override;

    void OnBootEvent();
    void GameServiceLoginStatus(bool val);
    void TogglePlayServicesUIElements(bool val);
    void GameServiceLogin();
    void ShowAchievements();
    void ShowLeaderboards();
    void OpenURL(const std::string& url);
    void SkipStartupMessages();

    // Called by RegisterInterfaceScreensTypes after the framework types, so ScreenBase::Reflect
    // has already run on the same registry.
    static void Reflect(engine::TypeRegistry& registry);

private:
    void BootMenu();
    void HideStartupMessage();
    void HideAuthenticationMessage();
    void ShowAuthenticationMessage(const std::string& text);
    void CloseScreen();
    void ResetElements();
    void ClearOverlayClicks();
};

} // namespace ScreenManagement
