#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Text;
class TypeRegistry;
} // namespace engine

// A floating text such as a score pop-up: shows its text at once, then fades in or out over
// `fadeSpeed` seconds of game time, after an optional delay. A faded-out text is put away for its
// ring pool (or destroyed) and made ready for its next use.
class DynamicText : public engine::Behaviour {
public:
    bool poolable = false;
    engine::Ref<engine::Text> dynamicTextField;
    float fadeSpeed = 2.0f; // the duration of a fade
    float fadeDelay = 0.0f;
    bool hideTextOnStart = false;
    std::string fadeTextType; // "in" or "out"

    void FadeText(const std::string& fadeType, const std::string& textValue);

    bool fading() const { return _fading; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void RunFade();
    void EndText();
    void SetAlpha(float alpha);
    float Alpha() const;

    bool _startFadeDelay = false;
    float _timer = 0.0f;
    bool _fading = false;
    float _fadeFrom = 0.0f;
    float _fadeTo = 0.0f;
    float _fadeElapsed = 0.0f;
};
