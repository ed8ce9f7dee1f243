/*
 * Declares the HUD component with its scene-bound fields, the operations that scene responses
 * call, and the private state those operations share. Most fields are references that the code
 * tests before use, so a scene can bind only the parts it shows. The private routines work through
 * the alpha, the joystick type and the two routine handles, which outlast any single call. Start
 * turns several public fields into tween settings and waits, so the fields need their values
 * before it runs.
 */
#pragma once

#include "core/saves/ControlOptionsData.h"
#include "core/saves/ShopData.h"
#include "core/values/References.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "interface/screens/TweenParams.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
// Used here only through pointers and references, so the full headers are needed only where
// members are called.
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class TypeRegistry;
} // namespace engine
class GameEvent;
class GameManagerDataSO;
class IntVariable;
class ListVariable;
class UIManagerDataSO;

// The level's heads-up display: currency, chest, key and child counters, the touch controls, the
// pause overlay, the circle transition, the cinematic bars, the final overlay and the training
// message. Everything but its start-up is called by responses bound in the level scene.
class UIManager : public engine::Behaviour {
public:
    GameManagerDataSO* gameData = nullptr;
    UIManagerDataSO* uiManagerData = nullptr;
    // The total shown beside the collected count; it is not derived from chestsCollected.
    int numberOfLevelChests = 0;
    // Turns off chest listening, and lets ShowUI move the two challenge mode items away when the
    // HUD hides.
    bool challengeMode = false;
    engine::Ref<engine::GameObject> dashButton;
    engine::Ref<engine::GameObject> skipTextButton;
    GameEvent* RestartLevelEvent = nullptr;
    GameEvent* StartGameEndingControllerEvent = nullptr;
    engine::Ref<engine::RectTransform> challengeModeInfoButton;
    engine::Ref<engine::RectTransform> challengeModeVialsBrokenIndicator;
    engine::Ref<engine::Image> childIcon1;
    engine::Ref<engine::Image> childIcon2;
    engine::Ref<engine::Image> childIcon3;
    engine::Sprite* childIconActiveSprite = nullptr;
    engine::Ref<engine::GameObject> goldKeyIcon;
    engine::Ref<engine::GameObject> blueKeyIcon;
    engine::Ref<engine::GameObject> purpleKeyIcon;
    engine::Ref<engine::GameObject> greenKeyIcon;
    engine::Ref<engine::GameObject> redKeyIcon;
    engine::Ref<engine::RectTransform> dynamicJoystickContainer;
    engine::Ref<engine::RectTransform> fixedJoystickContainer;
    engine::Ref<engine::RectTransform> dpadContainer;
    engine::Ref<engine::RectTransform> actionButtonsContainer;
    // Seconds for one step of 0.1 in the canvas fade, not for the whole fade. Start copies it into
    // _fadeTimeWait.
    float sequenceFadeTime = 1.0f;
    engine::Ref<engine::RectTransform> pauseButton;
    engine::Ref<engine::GameObject> switchButton;
    engine::Ref<engine::GameObject> swapWeaponsButton;
    std::vector<engine::Ref<engine::Image>> canvasItems;
    engine::Ref<engine::GameObject> circleMask;
    engine::Ref<engine::GameObject> circle;
    engine::Ref<engine::RectTransform> circleMaskSlide;
    engine::Ease uiEasingIn = engine::Ease::Linear;
    engine::Ease uiEasingOut = engine::Ease::Linear;
    // Both speeds are handed to the tweens as durations, so a larger value moves slower.
    float easeInSpeed = 1.0f;
    float easeOutSpeed = 1.0f;
    // Width and height of the fully open circle. The field is registered under this same spelling.
    float cirlceSizeAmount = 2000.0f;
    engine::Ref<engine::RectTransform> topSequenceBar;
    engine::Ref<engine::RectTransform> bottomSequenceBar;
    // How far each sequence bar moves in from an anchored y of 0, downwards for the top bar and
    // upwards for the bottom one.
    float sequenceBarAmount = 30.0f;
    engine::Ref<engine::Image> pauseOverlay;
    engine::Ref<engine::Image> finalGameOverlay;
    engine::Ref<engine::Image> screenMessagePanelBackground;
    engine::Ref<engine::Text> screenMessageText;
    engine::Ref<engine::RectTransform> currencyPanel;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> greenGemsText;
    engine::Ref<engine::Text> blueGemsText;
    engine::Ref<engine::Text> purpleGemsText;
    engine::Ref<engine::Text> chestCounterText;
    engine::Ref<engine::Button> jumpButtonAction;
    engine::Ref<engine::Button> attackButtonAction;
    engine::Ref<engine::Button> dashButtonAction;
    engine::Ref<engine::Button> swapWeaponButtonAction;
    // Decides whether Start shows the dash button and whether its visibility can be toggled later.
    BoolReference dashAbilityPurchasedRef;
    IntVariable* coinsCollected = nullptr;
    IntVariable* greenGemsCollected = nullptr;
    IntVariable* blueGemsCollected = nullptr;
    IntVariable* purpleGemsCollected = nullptr;
    ListVariable* chestsCollected = nullptr;
    // Raised at the end of an opening transition only; closing raises RestartLevelEvent instead.
    engine::Event<> OnSlideTransitionEnd;
    // Filled by Start from the easing fields.
    TweenParams tParmsIn;
    TweenParams tParmsOut;

    void Start() override;
    void OnDestroy() override;

    void UpdateGameUI();
    void UpdateCurrencyPanel();
    void UpdateChestsCollectedCount();
    void UpdateChildIcon(int index);
    void ActivatePauseOverlay(bool val);
    void ShowPauseOverlay(float amount);
    void HidePauseOverlay();
    // Closing (true) shrinks the circle to nothing and then restarts the level; opening grows it.
    void ShowSlideTransition(bool value);
    // Bars in (true) hide the HUD; bars out bring it back.
    virtual void ShowSequenceBars(bool value);
    void ShowUI(bool value);
    void UpdateJoystickSelection(std::string type);
    void ShowSwapWeaponsIcon(int weaponCount);
    void ToggleDashButtonVisibility(bool val);
    void ToggleSkipTextButtonVisibility(bool val);
    void ToggleSwitchButton(bool val);
    void ShowFinalPauseOverlay();
    void StartGameEndingController();
    void DisplayTrainingModeMessage();
    void HideTrainingMessage();

    float alphaColor() const { return _alphaColor; }
    const std::string& joystickType() const { return _joystickType; }
    bool trainingMessageDisplayed() const { return _trainingMessageDisplayed; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ApplyControlsRecord();
    void SetCurrencyTexts(int coins, int green, int blue, int purple);
    engine::Routine FadeInCanvasItems();
    engine::Routine FadeOutCanvasItems();
    void SetCanvasItemsAlpha();
    void StartCanvasFade(bool in);
    engine::Routine AnimateCircleMask(engine::Vector2 target, float duration, std::function<void()> completion);
    void CallRestartLevelEvent();
    void SlideTransitionEnd();
    engine::Routine ResetTrainingMessage();
    // Besides choosing the mode, a true result guarantees that chestsCollected is not null, which
    // Start and OnDestroy rely on when they use it unchecked.
    bool ListensToChests() const { return !challengeMode && chestsCollected; }

    // Both records are empty until Start loads them, and may stay empty when nothing was saved.
    std::optional<ShopData> _savedShopData;
    std::optional<ControlOptionsData> _savedControlOptionsData;
    // Shared by both canvas fades, so one picks up where the other was stopped.
    float _alphaColor = 1.0f;
    engine::WaitForSeconds _fadeTimeWait{1.0f};
    // ShowUI knows "fixed", "dynamic" and "dpad". The default holds until a saved choice or
    // UpdateJoystickSelection replaces it.
    std::string _joystickType = "fixed";
    engine::Vector2 _circleMaskVector;
    engine::Vector2 _topSequenceBarVector;
    engine::Vector2 _bottomSequenceBarVector;
    // True from the request for a message until its text has faded out again.
    bool _trainingMessageDisplayed = false;
    engine::WaitForSeconds _trainingMessageDelay{5.0f};
    // Kept so that a newer fade or circle transition can stop the one before it.
    engine::RoutineHandle _canvasFade;
    engine::RoutineHandle _circleAnimation;
};
