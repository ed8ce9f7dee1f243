#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
class TypeRegistry;
} // namespace engine
class GameEvent;

// The intro's captions over an overlay, its final caption, and the skip. The exit event is raised
// once per intro however it ends, so the level it leads to is loaded once.
class IntroTextController : public engine::Behaviour {
public:
    static constexpr float kPauseBetweenCaptions = 3.0f;
    static constexpr float kSkipTextFade = 1.0f;
    static constexpr float kSkipOverlayFade = 1.5f;

    engine::Ref<engine::Image> uiOverlay;
    engine::Ref<engine::Image> exitOverlay;
    engine::Ref<engine::Text> introText;
    std::vector<std::string> introTextBits;
    std::string finalText;
    float fadeSpeed = 2.0f;
    float displayTextAmount = 3.0f;
    GameEvent* exitIntroEvent = nullptr;
    engine::Event<> PlayFinalTextEvent;

    void Start() override;
    void Update() override;

    void PlayIntroTextSequence();
    void PlayFinalText();
    void SkipIntro();

    bool exitRaised() const { return _exitRaised; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void HideCaption();
    // Fades the overlay and the caption together; `done` follows the overlay's fade (the
    // caption's when there is no overlay).
    void FadeCaption(float alpha, std::function<void()> done);
    void RaiseExit();
    engine::Routine NextCaptionAfterPause();
    engine::Routine FinalText();
    engine::Routine FinalTextOut();

    int _textIndex = 0;
    int _totalTextEntries = 0;
    bool _textDelay = false;
    float _timer = 0.0f;
    bool _skipping = false;
    bool _exitRaised = false;
};
