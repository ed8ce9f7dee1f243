#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "interface/screens/TweenParams.h"

#include <string>

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Text;
class TypeRegistry;
} // namespace engine
class BannerDataSO;
class SimpleAudioEvent;

// The tip and dialogue banner: the frame fades and drops into view with a tip sound, then types
// its message a character at a time with a typing sound, all on game time.
class DialogueManager : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> dialogueFrameTransform;
    engine::Ref<engine::Image> dialogueFrameSprite;
    engine::Ref<engine::Text> dialogueTextField;
    float typeSpeed = 0.02f;
    float fontSize = 16.0f;
    SimpleAudioEvent* tipAudioEvent = nullptr;
    SimpleAudioEvent* typeAudioEvent = nullptr;
    float frameFadeTime = 1.0f;
    engine::Ease uiEasingIn = engine::Ease::Linear;
    engine::Ease uiEasingOut = engine::Ease::Linear;
    float easeInSpeed = 1.0f;
    float easeOutSpeed = 1.0f;
    TweenParams tParmsIn;
    TweenParams tParmsOut;

    void Awake() override;
    void Start() override;

    // Opens (true) or closes the banner with the banner's message (none: an empty one). Opening
    // again while it types starts the new message on a clean field.
    void ShowDialogue(bool value, BannerDataSO* bannerData);
    void ShowDialogue(bool value, const std::string& message);
    // Stops typing and shows the whole message of the last call.
    void SkipTyping();
    void ClearText();

    const std::string& message() const { return _message; }
    const std::string& fullMessage() const { return _fullMessage; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine TypeSentence(std::string sentence);

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Vector2 _frameStartPosition;
    engine::WaitForSeconds _typeWait{0.02f};
    std::string _message;
    std::string _fullMessage;
};
