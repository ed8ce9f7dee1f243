#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "interface/screens/TweenParams.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class TypeRegistry;
} // namespace engine
class GameManagerDataSO;

// The boss's name card at the start of a fight and the defeat card at its end: fades and slides on
// real time, waits on game time, each step told through an event the level answers.
class BossUIController : public engine::Behaviour {
public:
    GameManagerDataSO* gameManagerData = nullptr;
    engine::Ease uiEasingIn = engine::Ease::Linear;
    engine::Ease uiEasingOut = engine::Ease::Linear;
    float uiSpeedIn = 5.0f;
    float uiSpeedOut = 5.0f;
    engine::Ref<engine::Image> bossTitle;
    engine::Ref<engine::Image> bossTitleLeftBar;
    engine::Ref<engine::Image> bossTitleRightBar;
    engine::Ref<engine::Image> defeated;
    engine::Ref<engine::RectTransform> bossTitleTransform;
    engine::Ref<engine::RectTransform> bossTitleLeftBarTransform;
    engine::Ref<engine::RectTransform> bossTitleRightBarTransform;
    engine::Ref<engine::RectTransform> defeatedTransform;
    engine::Event<> OnBossTitleDelayEvent;
    engine::Event<> OnBossTitleEndEvent;
    engine::Event<> OnBossTitleDefeatStartEvent;
    engine::Event<> OnBossTitleDefeatDelayEvent;
    std::string betaNote;
    engine::Event<> OnBossTitleDefeatEndEvent;
    engine::Event<> OnBossTitleBetaEndEvent;

    void Start() override;
    void DisplayBossTitle(bool val);
    void DisplayBossDefeatTitle(bool val);
    void InitiateBossTitleDefeat();
    void DelayTitleDisplay();
    void BossTitleEnd();
    void DelayDefeatTitleDisplay();
    void BossDefeatTitleEnd();

    static void Reflect(engine::TypeRegistry& registry);

private:
    // The title, its bars and their slides; `completion` follows the title's fade.
    void ShowCard(bool val, void (BossUIController::*completion)());
    engine::Routine DelayTitle();
    engine::Routine DelayDefeatTitle();
    engine::Routine StartDefeatTitle();

    TweenParams _menuParmsIn;
    TweenParams _menuParmsOut;
    engine::WaitForSeconds _titleHideWait{1.0f};
    engine::WaitForSeconds _bosstitleDefeatWait{2.0f};
};
