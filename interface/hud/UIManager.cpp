/*
 * Drives the HUD: currency and chest counters, key icons, touch control containers, overlays,
 * sequence bars, the circle transition and the training message. Start subscribes to the collected
 * values, shows the saved shop figures and applies the saved control record; OnDestroy takes the
 * subscriptions back. ShowUI slides the panels in or out according to _joystickType, which the
 * saved record or UpdateJoystickSelection sets. Routines kept in _circleAnimation and _canvasFade
 * let a newer request stop an older one. Start has to run before ShowUI and ShowSequenceBars,
 * since it fills the easing parameters they apply.
 */
#include "interface/hud/UIManager.h"

#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/data/UIManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextReveal.h"

#include <algorithm>

namespace {
// Scene references may be left empty, so these helpers skip a null one and their callers need no
// check of their own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (rect) rect->gameObject().SetActive(active);
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}
void SetNumber(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->SetText(engine::TextReveal::Decimal(value));
}
} // namespace

void UIManager::Start() {
    // ResetTrainingMessage waits these five seconds before it begins to fade the message out.
    _trainingMessageDelay = engine::WaitForSeconds{5.0f};
    // The four currencies share one handler that rereads all of them, so it need not know which
    // one changed.
    for (IntVariable* value : {coinsCollected, greenGemsCollected, blueGemsCollected, purpleGemsCollected}) {
        if (value) value->ValueChangedEvent.Add(this, &UIManager::UpdateCurrencyPanel);
    }
    // chestsCollected is dereferenced below without a check, so ListensToChests must be false
    // while it is null. The count is written once by hand because the event covers only later
    // changes.
    if (ListensToChests()) {
        UpdateChestsCollectedCount();
        chestsCollected->OnChangedEvent.Add(this, &UIManager::UpdateChestsCollectedCount);
    }
    _savedControlOptionsData = SaveSystem::LoadControlOptionsData();
    _savedShopData = SaveSystem::LoadShopData();
    // These figures come from the save, not from the variables. They stand until a value change or
    // UpdateGameUI rewrites the texts from the live variables.
    if (_savedShopData) {
        SetCurrencyTexts(_savedShopData->coinsCollected, _savedShopData->greenGemsCollected,
                         _savedShopData->blueGemsCollected, _savedShopData->purpleGemsCollected);
    }
    ApplyControlsRecord();
    tParmsIn = TweenParams{uiEasingIn, true};
    tParmsOut = TweenParams{uiEasingOut, true};
    _fadeTimeWait = engine::WaitForSeconds{sequenceFadeTime};
    // The purchase is read once at this point; a later change to it does not show the button by
    // itself, and ToggleDashButtonVisibility reads it afresh.
    SetActive(dashButton, dashAbilityPurchasedRef.Value());
}

// Repeats the list and the conditions of Start. A source subscribed there has to be removed here
// too, or it would go on calling a destroyed manager.
void UIManager::OnDestroy() {
    for (IntVariable* value : {coinsCollected, greenGemsCollected, blueGemsCollected, purpleGemsCollected}) {
        if (value) value->ValueChangedEvent.Remove(this, &UIManager::UpdateCurrencyPanel);
    }
    if (ListensToChests()) chestsCollected->OnChangedEvent.Remove(this, &UIManager::UpdateChestsCollectedCount);
}

// Turns the saved record into visible containers. No control type gives the action buttons with
// the fixed joystick, "gamepad" hides the buttons and both joysticks, and "mobile" with a known
// joystick type shows just that one. Any other combination leaves the scene as it is.
// _joystickType is set only in the mobile case and otherwise keeps its earlier value.
void UIManager::ApplyControlsRecord() {
    const ControlOptionsData* record = _savedControlOptionsData ? &*_savedControlOptionsData : nullptr;
    const std::string controls = record && record->controlsType ? *record->controlsType : "";
    if (controls.empty()) {
        SetActive(actionButtonsContainer, true);
        SetActive(fixedJoystickContainer, true);
        SetActive(dynamicJoystickContainer, false);
        return;
    }
    if (controls == "gamepad") {
        SetActive(actionButtonsContainer, false);
        SetActive(fixedJoystickContainer, false);
        SetActive(dynamicJoystickContainer, false);
        return;
    }
    // record cannot be null here, because a null record leaves controls empty and that case has
    // already returned.
    const std::string joystick = record->joystickType ? *record->joystickType : "";
    if (controls != "mobile" || (joystick != "fixed" && joystick != "dynamic" && joystick != "dpad")) return;
    // For "dpad" the three calls receive false, false and true, so one container is on and the
    // other two are off.
    SetActive(fixedJoystickContainer, joystick == "fixed");
    SetActive(dynamicJoystickContainer, joystick == "dynamic");
    SetActive(dpadContainer, joystick == "dpad");
    _joystickType = joystick;
}

void UIManager::SetCurrencyTexts(int coins, int green, int blue, int purple) {
    SetNumber(coinsText, coins);
    SetNumber(greenGemsText, green);
    SetNumber(blueGemsText, blue);
    SetNumber(purpleGemsText, purple);
}

// Rebuilds the key icons and the currency figures from the current data instead of tracking
// changes, so repeated calls do no harm. Without gameData or its level, all five key icons are
// hidden.
void UIManager::UpdateGameUI() {
    // The two arrays run in parallel: entry i of one belongs to entry i of the other, so they must
    // be changed together. A collected "green" matches at i = 2 and shows greenKeyIcon.
    static constexpr const char* kColours[] = {"gold", "blue", "green", "purple", "red"};
    const engine::Ref<engine::GameObject>* icons[] = {&goldKeyIcon, &blueKeyIcon, &greenKeyIcon, &purpleKeyIcon,
                                                      &redKeyIcon};
    const LevelDataSO* level = gameData ? gameData->LevelData : nullptr;
    for (std::size_t i = 0; i < std::size(kColours); ++i) {
        const bool carried = level && std::find(level->KeysCollected.begin(), level->KeysCollected.end(),
                                                kColours[i]) != level->KeysCollected.end();
        SetActive(*icons[i], carried);
    }
    UpdateCurrencyPanel();
}

// An unassigned variable counts as 0, so its text is overwritten with zero and does not keep an
// old figure.
void UIManager::UpdateCurrencyPanel() {
    auto value = [](const IntVariable* v) { return v ? v->Value : 0; };
    SetCurrencyTexts(value(coinsCollected), value(greenGemsCollected), value(blueGemsCollected),
                     value(purpleGemsCollected));
}

// Serves as the handler of the chest list's change event as well as the first draw in Start, so it
// asks the list for its total each time.
void UIManager::UpdateChestsCollectedCount() {
    if (!chestsCollected || !chestCounterText) return;
    chestCounterText->SetText(engine::TextReveal::CountOf(chestsCollected->GetTotalCount(), numberOfLevelChests));
}

// Icons are numbered from 1: index 2 reads icons[1], which is childIcon2. An index outside 1 to 3
// is ignored.
void UIManager::UpdateChildIcon(int index) {
    const engine::Ref<engine::Image>* icons[] = {&childIcon1, &childIcon2, &childIcon3};
    if (index < 1 || index > 3) return;
    if (const auto& icon = *icons[index - 1]) icon->SetSprite(childIconActiveSprite);
}

void UIManager::ActivatePauseOverlay(bool val) { ShowPauseOverlay(val ? 0.7f : 0.0f); }

void UIManager::ShowPauseOverlay(float amount) {
    if (!pauseOverlay) return;
    // A newer request replaces a fade still under way rather than fighting it.
    engine::Tweens::Kill(*pauseOverlay);
    // Real time keeps the half-second fade independent of game time, which may stand still during
    // a pause.
    engine::Tweens::Alpha(*pauseOverlay, amount, 0.5f).SetRealTime();
}

void UIManager::HidePauseOverlay() { ShowPauseOverlay(0.0f); }

// With true the circle shrinks to zero size and RestartLevelEvent is raised; with false it grows
// to cirlceSizeAmount on both axes and SlideTransitionEnd hides it. Both objects are switched on
// first in either direction, because an earlier opening leaves them off.
void UIManager::ShowSlideTransition(bool value) {
    SetActive(circleMask, true);
    SetActive(circle, true);
    _circleMaskVector = value ? engine::Vector2{0.0f, 0.0f} : engine::Vector2{cirlceSizeAmount, cirlceSizeAmount};
    std::function<void()> completion;
    if (value)
        completion = [this] { CallRestartLevelEvent(); };
    else
        completion = [this] { SlideTransitionEnd(); };
    // A transition started over a running one takes over; the older one never completes.
    StopRoutine(_circleAnimation);
    _circleAnimation = StartRoutine(AnimateCircleMask(_circleMaskVector, 1.5f, std::move(completion)));
}

// Resizes the mask linearly from its current size, so a transition that replaces a running one
// goes on from where that stood. With a duration of 1.5, the frame at elapsed 0.75 sets the
// halfway size. The arguments are taken by value because the routine outlives the call that starts
// it. Without a mask, completion runs straight away.
engine::Routine UIManager::AnimateCircleMask(engine::Vector2 target, float duration, std::function<void()> completion) {
    if (circleMaskSlide) {
        const engine::Vector2 start = circleMaskSlide->sizeDelta();
        const engine::Vector2 difference = target - start;
        for (float elapsed = 0.0f; elapsed < duration;) {
            // The mask may go away while the routine is suspended, so it is tested again after
            // each wait. Leaving here skips completion too.
            if (!circleMaskSlide) co_return;
            circleMaskSlide->SetSizeDelta(start + difference * (elapsed / duration));
            elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        if (!circleMaskSlide) co_return;
        // Inside the loop elapsed / duration stays below 1, so the exact target has to be set
        // after it.
        circleMaskSlide->SetSizeDelta(target);
    }
    completion();
}

void UIManager::CallRestartLevelEvent() {
    if (RestartLevelEvent) RestartLevelEvent->Raise();
}

// Listeners run while the mask is still on; it is hidden only once they have returned.
void UIManager::SlideTransitionEnd() {
    OnSlideTransitionEnd.Invoke();
    SetActive(circleMask, false);
    SetActive(circle, false);
}

// Moves the two bars in opposite directions and the rest of the HUD the other way, through
// ShowUI(!value). With sequenceBarAmount at 40, showing sends the top bar to y = -40 and the
// bottom one to 40, while hiding sends them to 50 and -50.
void UIManager::ShowSequenceBars(bool value) {
    // Both ways take the out easing.
    if (value) {
        _topSequenceBarVector = {0.0f, -sequenceBarAmount};
        _bottomSequenceBarVector = {0.0f, sequenceBarAmount};
    } else {
        _topSequenceBarVector = {0.0f, 50.0f};
        _bottomSequenceBarVector = {0.0f, -50.0f};
    }
    // Showing the bars uses easeInSpeed, while the ShowUI(false) that goes with it uses
    // easeOutSpeed, so the two movements can end at different times.
    const float duration = value ? easeInSpeed : easeOutSpeed;
    if (topSequenceBar) tParmsOut.Apply(engine::Tweens::MoveAnchored(*topSequenceBar, _topSequenceBarVector, duration));
    if (bottomSequenceBar)
        tParmsOut.Apply(engine::Tweens::MoveAnchored(*bottomSequenceBar, _bottomSequenceBarVector, duration));
    ShowUI(!value);
}

// Slides the panels to fixed anchored positions, one set for shown and one for hidden, so the
// result does not depend on where they were. Only the container that _joystickType names is
// handled, and the dynamic one is switched on or off instead of slid. With an unknown type no
// joystick changes, but the other panels still move.
void UIManager::ShowUI(bool value) {
    const float duration = value ? easeInSpeed : easeOutSpeed;
    const TweenParams& params = value ? tParmsIn : tParmsOut;
    // Both lambdas capture duration and params by reference, which holds only because they are
    // called before ShowUI returns. They must not be stored or passed to a tween callback.
    auto slideX = [&](const engine::Ref<engine::RectTransform>& rect, float x) {
        if (rect) params.Apply(engine::Tweens::MoveAnchoredX(*rect, x, duration));
    };
    auto slideY = [&](const engine::Ref<engine::RectTransform>& rect, float y) {
        if (rect) params.Apply(engine::Tweens::MoveAnchoredY(*rect, y, duration));
    };
    if (value) {
        if (_joystickType == "dynamic")
            SetActive(dynamicJoystickContainer, true);
        else if (_joystickType == "fixed")
            slideX(fixedJoystickContainer, 132.0f);
        else if (_joystickType == "dpad")
            slideX(dpadContainer, 156.0f);
        slideX(actionButtonsContainer, -150.0f);
        slideY(pauseButton, -42.0f);
        slideY(currencyPanel, -28.0f);
    }
    // The buttons follow value at once, not at the end of the slide, so they stop responding as
    // soon as hiding begins.
    for (const auto* button : {&jumpButtonAction, &attackButtonAction, &dashButtonAction, &swapWeaponButtonAction}) {
        SetInteractable(*button, value);
    }
    if (!value) {
        if (_joystickType == "dynamic")
            SetActive(dynamicJoystickContainer, false);
        else if (_joystickType == "fixed")
            slideX(fixedJoystickContainer, -170.0f);
        else if (_joystickType == "dpad")
            slideX(dpadContainer, -250.0f);
        slideX(actionButtonsContainer, 220.0f);
        slideY(pauseButton, 60.0f);
        slideY(currencyPanel, 60.0f);
    }
    if (!canvasItems.empty()) StartCanvasFade(value);
    if (!value && challengeMode) {
        slideY(challengeModeInfoButton, 60.0f);
        slideY(challengeModeVialsBrokenIndicator, 60.0f);
    }
}

void UIManager::StartCanvasFade(bool in) {
    // Opposite fades would pull the alpha both ways for ever: the newer one replaces the older.
    StopRoutine(_canvasFade);
    _canvasFade = StartRoutine(in ? FadeInCanvasItems() : FadeOutCanvasItems());
}

// Raises the shared alpha by 0.1 after each wait, starting from wherever the last fade left it, so
// a reversed fade does not jump. From 0 to 1 takes about ten waits. Rounding may carry the last
// step slightly past 1, which ends the loop as well.
engine::Routine UIManager::FadeInCanvasItems() {
    while (_alphaColor < 1.0f) {
        co_await _fadeTimeWait;
        _alphaColor += 0.1f;
        SetCanvasItemsAlpha();
    }
}

// Works on the same _alphaColor as the fade-in: reversed at 0.5, it needs about five waits to
// reach zero. If the alpha is already zero or below, it ends without waiting.
engine::Routine UIManager::FadeOutCanvasItems() {
    while (_alphaColor > 0.0f) {
        co_await _fadeTimeWait;
        _alphaColor -= 0.1f;
        SetCanvasItemsAlpha();
    }
}

// Every image is written as white with the shared alpha, so a tint set on one of them elsewhere is
// replaced at the next fade step.
void UIManager::SetCanvasItemsAlpha() {
    for (const auto& image : canvasItems) {
        if (image) image->SetColor(engine::Color{1.0f, 1.0f, 1.0f, _alphaColor});
    }
}

// Only records the type. The containers are not touched until the next ShowUI reads it.
void UIManager::UpdateJoystickSelection(std::string type) { _joystickType = std::move(type); }

// The button needs at least two weapons, since with one there is nothing to swap to.
void UIManager::ShowSwapWeaponsIcon(int weaponCount) { SetActive(swapWeaponsButton, weaponCount > 1); }

// The argument is inverted: true hides the button and false shows it. Without the purchase the
// call does nothing, so a button that Start hid stays hidden.
void UIManager::ToggleDashButtonVisibility(bool val) {
    if (dashAbilityPurchasedRef.Value()) SetActive(dashButton, !val);
}

void UIManager::ToggleSkipTextButtonVisibility(bool val) { SetActive(skipTextButton, val); }

void UIManager::ToggleSwitchButton(bool val) { SetActive(switchButton, val); }

// The overlay waits three seconds and fades in over two, so the ending event is raised about five
// seconds after the call. Without an overlay the method returns and raises nothing.
void UIManager::ShowFinalPauseOverlay() {
    if (!finalGameOverlay) return;
    // The tween may outlast this object, so its callback holds a Ref and tests it instead of using
    // a bare this.
    engine::Tweens::Alpha(*finalGameOverlay, 1.0f, 2.0f)
        .SetDelay(3.0f)
        .SetRealTime()
        .OnComplete([self = engine::Ref<UIManager>(this)] {
            if (self) self->StartGameEndingController();
        });
}

void UIManager::StartGameEndingController() {
    if (StartGameEndingControllerEvent) StartGameEndingControllerEvent->Raise();
}

// _trainingMessageDisplayed covers the whole cycle: it is set here and cleared only when the text
// has faded out, so calls in between are dropped. Half a second in, five seconds of waiting and
// half a second out make about six seconds before the message can be shown again.
void UIManager::DisplayTrainingModeMessage() {
    if (_trainingMessageDisplayed) return;
    _trainingMessageDisplayed = true;
    if (screenMessagePanelBackground) engine::Tweens::Alpha(*screenMessagePanelBackground, 0.8f, 0.5f);
    if (screenMessageText) {
        engine::Tweens::Alpha(*screenMessageText, 1.0f, 0.5f).OnComplete([self = engine::Ref<UIManager>(this)] {
            if (self) self->StartRoutine(self->ResetTrainingMessage(), "ResetTrainingMessage");
        });
    }
}

// Uses the same routine as the automatic hiding, so the fade-out begins five seconds after this
// call and not at once.
void UIManager::HideTrainingMessage() { StartRoutine(ResetTrainingMessage(), "ResetTrainingMessage"); }

engine::Routine UIManager::ResetTrainingMessage() {
    co_await _trainingMessageDelay;
    if (screenMessagePanelBackground) engine::Tweens::Alpha(*screenMessagePanelBackground, 0.0f, 0.5f);
    if (screenMessageText) {
        engine::Tweens::Alpha(*screenMessageText, 0.0f, 0.5f).OnComplete([self = engine::Ref<UIManager>(this)] {
            if (self) self->_trainingMessageDisplayed = false;
        });
    }
}

// Members are registered under string names, so anything that looks them up by name depends on the
// exact spelling, "cirlceSizeAmount" included. Running state such as _joystickType and _alphaColor
// is left unregistered.
void UIManager::Reflect(engine::TypeRegistry& registry) {
    using Self = UIManager;
    registry.Add<UIManager, engine::Behaviour>("UIManager")
        .Field("gameData", &Self::gameData)
        .Field("uiManagerData", &Self::uiManagerData)
        .Field("numberOfLevelChests", &Self::numberOfLevelChests)
        .Field("challengeMode", &Self::challengeMode)
        .Field("dashButton", &Self::dashButton)
        .Field("skipTextButton", &Self::skipTextButton)
        .Field("RestartLevelEvent", &Self::RestartLevelEvent)
        .Field("StartGameEndingControllerEvent", &Self::StartGameEndingControllerEvent)
        .Field("challengeModeInfoButton", &Self::challengeModeInfoButton)
        .Field("challengeModeVialsBrokenIndicator", &Self::challengeModeVialsBrokenIndicator)
        .Field("childIcon1", &Self::childIcon1)
        .Field("childIcon2", &Self::childIcon2)
        .Field("childIcon3", &Self::childIcon3)
        .Field("childIconActiveSprite", &Self::childIconActiveSprite)
        .Field("goldKeyIcon", &Self::goldKeyIcon)
        .Field("blueKeyIcon", &Self::blueKeyIcon)
        .Field("purpleKeyIcon", &Self::purpleKeyIcon)
        .Field("greenKeyIcon", &Self::greenKeyIcon)
        .Field("redKeyIcon", &Self::redKeyIcon)
        .Field("dynamicJoystickContainer", &Self::dynamicJoystickContainer)
        .Field("fixedJoystickContainer", &Self::fixedJoystickContainer)
        .Field("dpadContainer", &Self::dpadContainer)
        .Field("actionButtonsContainer", &Self::actionButtonsContainer)
        .Field("sequenceFadeTime", &Self::sequenceFadeTime)
        .Field("pauseButton", &Self::pauseButton)
        .Field("switchButton", &Self::switchButton)
        .Field("swapWeaponsButton", &Self::swapWeaponsButton)
        .Field("canvasItems", &Self::canvasItems)
        .Field("circleMask", &Self::circleMask)
        .Field("circle", &Self::circle)
        .Field("circleMaskSlide", &Self::circleMaskSlide)
        .Field("uiEasingIn", &Self::uiEasingIn)
        .Field("uiEasingOut", &Self::uiEasingOut)
        .Field("easeInSpeed", &Self::easeInSpeed)
        .Field("easeOutSpeed", &Self::easeOutSpeed)
        .Field("cirlceSizeAmount", &Self::cirlceSizeAmount)
        .Field("topSequenceBar", &Self::topSequenceBar)
        .Field("bottomSequenceBar", &Self::bottomSequenceBar)
        .Field("sequenceBarAmount", &Self::sequenceBarAmount)
        .Field("pauseOverlay", &Self::pauseOverlay)
        .Field("finalGameOverlay", &Self::finalGameOverlay)
        .Field("screenMessagePanelBackground", &Self::screenMessagePanelBackground)
        .Field("screenMessageText", &Self::screenMessageText)
        .Field("currencyPanel", &Self::currencyPanel)
        .Field("coinsText", &Self::coinsText)
        .Field("greenGemsText", &Self::greenGemsText)
        .Field("blueGemsText", &Self::blueGemsText)
        .Field("purpleGemsText", &Self::purpleGemsText)
        .Field("chestCounterText", &Self::chestCounterText)
        .Field("jumpButtonAction", &Self::jumpButtonAction)
        .Field("attackButtonAction", &Self::attackButtonAction)
        .Field("dashButtonAction", &Self::dashButtonAction)
        .Field("swapWeaponButtonAction", &Self::swapWeaponButtonAction)
        .Field("dashAbilityPurchasedRef", &Self::dashAbilityPurchasedRef)
        .Field("coinsCollected", &Self::coinsCollected)
        .Field("greenGemsCollected", &Self::greenGemsCollected)
        .Field("blueGemsCollected", &Self::blueGemsCollected)
        .Field("purpleGemsCollected", &Self::purpleGemsCollected)
        .Field("chestsCollected", &Self::chestsCollected)
        .Field("OnSlideTransitionEnd", &Self::OnSlideTransitionEnd)
        .Method("UpdateGameUI", &Self::UpdateGameUI)
        .Method("UpdateCurrencyPanel", &Self::UpdateCurrencyPanel)
        .Method("UpdateChestsCollectedCount", &Self::UpdateChestsCollectedCount)
        .Method("UpdateChildIcon", &Self::UpdateChildIcon)
        .Method("ActivatePauseOverlay", &Self::ActivatePauseOverlay)
        .Method("ShowPauseOverlay", &Self::ShowPauseOverlay)
        .Method("HidePauseOverlay", &Self::HidePauseOverlay)
        .Method("ShowSlideTransition", &Self::ShowSlideTransition)
        .Method("ShowSequenceBars", &Self::ShowSequenceBars)
        .Method("ShowUI", &Self::ShowUI)
        .Method("UpdateJoystickSelection", &Self::UpdateJoystickSelection)
        .Method("ShowSwapWeaponsIcon", &Self::ShowSwapWeaponsIcon)
        .Method("ToggleDashButtonVisibility", &Self::ToggleDashButtonVisibility)
        .Method("ToggleSkipTextButtonVisibility", &Self::ToggleSkipTextButtonVisibility)
        .Method("ToggleSwitchButton", &Self::ToggleSwitchButton)
        .Method("ShowFinalPauseOverlay", &Self::ShowFinalPauseOverlay)
        .Method("StartGameEndingController", &Self::StartGameEndingController)
        .Method("DisplayTrainingModeMessage", &Self::DisplayTrainingModeMessage)
        .Method("HideTrainingMessage", &Self::HideTrainingMessage);
}
