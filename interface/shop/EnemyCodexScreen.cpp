/*
 * Runs an enemy codex whose list, details and video panels take turns as the active panel, each
 * with its own back button. Picking a card fills the details and calls SwapPanels, which slides
 * the old pair out, changes the active references and slides the new pair in. Video runs as a
 * chain: the panel's arrival starts Prepare, its completion starts the overlay fade, and the end
 * of the fade plays the clip. StopVideo breaks that chain at any point through _videoShown and
 * _videoRequest.
 */
#include "interface/shop/EnemyCodexScreen.h"

#include "core/data/EnemyCodexDataSO.h"
#include "enemies/body/EnemyCodexItem.h"
#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/video/IVideoDecoder.h"
#include "engine/video/VideoPlayer.h"

namespace ScreenManagement {
namespace {
// Null means there is nothing to slide, and callers test for it.
engine::RectTransform* RectOf(const engine::Ref<engine::Button>& button) {
    return button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}
} // namespace

void EnemyCodexScreen::Start() {
    for (EnemyCodexDataSO* entry : enemyCodexData) CreateEnemyCodexCard(enemyCodexCardsPanel.Get(), entry);
    if (videoPlayer) videoPlayer->prepareCompleted.Add(this, &EnemyCodexScreen::PrepareCompleted);
    // Until this pair is set, SlidePairIn finds nothing to move, so the list is the first panel to
    // be shown.
    _activePanelTransform = enemyCodexPanel;
    _activeBackButton = backButton;
}

void EnemyCodexScreen::OnDestroy() {
    // Balances the Add in Start, so that the player keeps no callback into a destroyed screen.
    if (videoPlayer) videoPlayer->prepareCompleted.Remove(this, &EnemyCodexScreen::PrepareCompleted);
}

void EnemyCodexScreen::CreateEnemyCodexCard(engine::GameObject* container, EnemyCodexDataSO* enemyData) {
    if (!enemyCodexCardPrefab) return;
    engine::GameObject* card =
        runtime().Instantiate(*enemyCodexCardPrefab, container ? &container->transform() : &transform());
    if (!card) return;
    card->SetActive(true);
    // Counted by CardCount even when the prefab has no EnemyCodexItem and the card cannot be
    // picked.
    _cards.push_back(card);
    if (auto* item = card->GetComponent<EnemyCodexItem>()) {
        item->InitializeCard(enemyData);
        item->CardSelectedAction.Add(this, &EnemyCodexScreen::CodexCardSelection);
    }
}

void EnemyCodexScreen::SlidePairIn() {
    // The two slides report separately: the panel's arrival may start the video, the button's
    // arrival makes it clickable.
    if (_activePanelTransform) {
        SlideIn(*_activePanelTransform, enemyCodexPanelPositions, SlideAxis::Y).OnComplete([this] { CanPlayVideo(); });
    }
    if (engine::RectTransform* back = RectOf(_activeBackButton)) {
        SlideIn(*back, backButtonPositions, SlideAxis::Y).OnComplete([this] { OnEnterCompleted(); });
    }
}

void EnemyCodexScreen::Enter() {
    FadeBackgroundOverlay(true);
    SlidePairIn();
    PlayWindowSwoosh();
}

void EnemyCodexScreen::CloseScreen() {
    // Leaving from the video panel stops the clip and covers it; the panel stays the active one
    // and plays again when the screen is entered next.
    StopVideo();
    // Locked while sliding out, so that it cannot be pressed again on the way; OnEnterCompleted
    // unlocks it after the next slide in.
    if (_activeBackButton) _activeBackButton->SetInteractable(false);
    if (_activePanelTransform) {
        SlideOut(*_activePanelTransform, enemyCodexPanelPositions, SlideAxis::Y).OnComplete([this] {
            OnCloseCompleted();
        });
    }
    if (engine::RectTransform* back = RectOf(_activeBackButton)) SlideOut(*back, backButtonPositions, SlideAxis::Y);
    FadeBackgroundOverlay(false);
    PlayWindowSwooshClose();
}

void EnemyCodexScreen::CodexCardSelection(EnemyCodexItem* codexItem) {
    EnemyCodexDataSO* entry = codexItem ? codexItem->EnemyCodexData() : nullptr;
    if (!entry) return;
    if (detailsThumbnail) detailsThumbnail->SetSprite(entry->EnemySprite);
    if (detailsTitle) detailsTitle->SetText(entry->EnemyName);
    if (detailsInformation) detailsInformation->SetText(entry->EnemyInformation);
    // Only remembered here; the player receives it once the video panel has arrived. With a null
    // clip, CanPlayVideo returns early.
    _videoClip = entry->VideoClip;
    SwapPanels("details");
}

void EnemyCodexScreen::SwapPanels(const std::string& panel) {
    StopVideo();
    // The old pair has to be sent out and locked before the branches below, because the same two
    // fields then name the new pair.
    if (_activePanelTransform) SlideOut(*_activePanelTransform, enemyCodexPanelPositions, SlideAxis::Y);
    if (engine::RectTransform* back = RectOf(_activeBackButton)) SlideOut(*back, backButtonPositions, SlideAxis::Y);
    if (_activeBackButton) _activeBackButton->SetInteractable(false);
    // A name that matches no branch keeps the current pair and _playVideo, and that same pair
    // slides back in.
    if (panel == "codex") {
        _activePanelTransform = enemyCodexPanel;
        _activeBackButton = backButton;
        _playVideo = false;
    } else if (panel == "details") {
        _activePanelTransform = enemyCodexDetailsPanel;
        _activeBackButton = codexDetailsBackButton;
        _playVideo = false;
    } else if (panel == "video") {
        _activePanelTransform = enemyCodexVideoPanel;
        _activeBackButton = videoPanelBackButton;
        _playVideo = true;
    }
    SlidePairIn();
    PlayWindowSwoosh();
}

void EnemyCodexScreen::StopVideo() {
    // Makes pending work stale: a fade begun under request 3 finds 4 when it ends and does not
    // play, even if _videoShown is true again by then.
    ++_videoRequest;
    _videoShown = false;
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->ClearClip();
    }
    // Makes the overlay opaque again, so that the next clip has a cover to fade away.
    if (videoOverlay) engine::Tweens::Alpha(*videoOverlay, 1.0f, 1.0f).SetRealTime();
}

void EnemyCodexScreen::OnEnterCompleted() {
    if (_activeBackButton) _activeBackButton->SetInteractable(true);
}

void EnemyCodexScreen::OnCloseCompleted() {
    // Waits for the panel to be gone, so that the jump of the list is not seen.
    if (scrollbar) scrollbar->SetValue(0.0f);
}

void EnemyCodexScreen::CanPlayVideo() {
    // Every panel's arrival comes through here, but _playVideo is true only for the video panel.
    if (!_playVideo || !videoPlayer || !_videoClip) return;
    // Set before Prepare, because PrepareCompleted ignores a completion while this is false.
    _videoShown = true;
    videoPlayer->SetClip(_videoClip);
    videoPlayer->Prepare();
}

void EnemyCodexScreen::PrepareCompleted(engine::VideoPlayer& source) {
    if (!_videoShown || &source != videoPlayer.Get()) return;
    // Captured by value, so the end of the fade compares the number from its start with the
    // current one.
    const int request = _videoRequest;
    auto play = [this, request] {
        if (_videoShown && request == _videoRequest && videoPlayer) videoPlayer->Play();
    };
    // With no overlay there is no fade to wait for, so the clip starts at once.
    if (!videoOverlay) {
        play();
        return;
    }
    engine::Tweens::Alpha(*videoOverlay, 0.0f, 1.5f).SetRealTime().OnComplete(play);
}

void EnemyCodexScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = EnemyCodexScreen;
    registry.Add<EnemyCodexScreen, ScreenBase>(kTypeName)
        .Field("enemyCodexData", &Self::enemyCodexData)
        .Field("enemyCodexCardsPanel", &Self::enemyCodexCardsPanel)
        .Field("enemyCodexCardPrefab", &Self::enemyCodexCardPrefab)
        .Field("enemyCodexPanel", &Self::enemyCodexPanel)
        .Field("enemyCodexDetailsPanel", &Self::enemyCodexDetailsPanel)
        .Field("enemyCodexVideoPanel", &Self::enemyCodexVideoPanel)
        .Field("backButton", &Self::backButton)
        .Field("codexDetailsBackButton", &Self::codexDetailsBackButton)
        .Field("videoPanelBackButton", &Self::videoPanelBackButton)
        .Field("videoPlayer", &Self::videoPlayer)
        .Field("videoOverlay", &Self::videoOverlay)
        .Field("detailsThumbnail", &Self::detailsThumbnail)
        .Field("detailsTitle", &Self::detailsTitle)
        .Field("detailsInformation", &Self::detailsInformation)
        .Field("scrollbar", &Self::scrollbar)
        .Field("enemyCodexPanelPositions", &Self::enemyCodexPanelPositions)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Method("SwapPanels", &Self::SwapPanels);
}

} // namespace ScreenManagement
