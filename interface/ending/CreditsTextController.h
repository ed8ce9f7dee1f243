#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class TypeRegistry;
} // namespace engine
class MusicPlayer;

// The credits roll after the ending: it rolls on real time, thanks the player and goes home. The
// roll's end and the skip button both lead home; whichever comes first is the only one that does.
class CreditsTextController : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CreditsTextController";
    static constexpr const char* kThanks = "Thanks for Playing!";
    static constexpr int kHomeScene = 1;

    engine::Ref<engine::Image> uiOverlay;
    engine::Ref<engine::Image> exitOverlay;
    engine::Ref<engine::Text> endText;
    engine::Ref<engine::GameObject> creditsPanel;
    engine::Ref<engine::RectTransform> creditsPanelTransform;
    float creditsPanelEndPoint = 1.0f;
    engine::Ref<engine::RectTransform> skipCreditsBtnTransform;
    engine::Ease creditsEasingIn = engine::Ease::Linear;
    engine::Ease uiEasingIn = engine::Ease::Linear;
    engine::Ease uiEasingOut = engine::Ease::Linear;
    float creditsSpeed = 80.0f;
    engine::Event<> OnCreditsDoneEvent;
    engine::Ref<MusicPlayer> _musicPlayer;

    void Start() override;
    void StartCredits();
    void SkipCredits();

    // True once the way home has been taken (by the roll's end or by the skip).
    bool leaving() const { return _leaving; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void RollCompleted();
    void ShowSkipButton(bool shown);
    void GoHome();

    bool _leaving = false;
};
