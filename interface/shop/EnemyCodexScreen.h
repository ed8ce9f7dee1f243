#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Scrollbar;
class Text;
class TypeRegistry;
class VideoClip;
class VideoPlayer;
} // namespace engine
class EnemyCodexDataSO;
class EnemyCodexItem;

namespace ScreenManagement {

// The bestiary: a grid of enemy cards, a details panel and a video panel, one on screen at a time.
class EnemyCodexScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "EnemyCodexScreen";

    std::vector<EnemyCodexDataSO*> enemyCodexData;
    engine::Ref<engine::GameObject> enemyCodexCardsPanel;
    engine::Prefab* enemyCodexCardPrefab = nullptr;
    engine::Ref<engine::RectTransform> enemyCodexPanel;
    engine::Ref<engine::RectTransform> enemyCodexDetailsPanel;
    engine::Ref<engine::RectTransform> enemyCodexVideoPanel;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> codexDetailsBackButton;
    engine::Ref<engine::Button> videoPanelBackButton;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Image> videoOverlay;
    engine::Ref<engine::Image> detailsThumbnail;
    engine::Ref<engine::Text> detailsTitle;
    engine::Ref<engine::Text> detailsInformation;
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Vector2 enemyCodexPanelPositions; // anchored y: x hidden, y shown
    engine::Vector2 backButtonPositions;

    void Start() override;
    void OnDestroy() override;
    void Enter() override;
    void Exit() override { CloseScreen(); }
    void CloseScreen();
    // Bound in the scene: "codex", "details" or "video".
    void SwapPanels(const std::string& panel);
    void CodexCardSelection(EnemyCodexItem* codexItem);

    engine::RectTransform* ActivePanel() const { return _activePanelTransform.Get(); }
    int CardCount() const { return static_cast<int>(_cards.size()); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void CreateEnemyCodexCard(engine::GameObject* container, EnemyCodexDataSO* enemyData);
    void OnEnterCompleted();
    void OnCloseCompleted();
    void CanPlayVideo();
    void PrepareCompleted(engine::VideoPlayer& source);
    void StopVideo();
    void SlidePairIn();

    engine::Ref<engine::RectTransform> _activePanelTransform;
    engine::Ref<engine::Button> _activeBackButton;
    bool _playVideo = false;
    // The video panel has arrived on screen: only then may a finished prepare start the clip.
    bool _videoShown = false;
    int _videoRequest = 0; // tells a late fade or prepare from the current one
    engine::VideoClip* _videoClip = nullptr;
    std::vector<engine::GameObject*> _cards;
};

} // namespace ScreenManagement
