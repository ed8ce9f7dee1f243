/*
 * Opens and closes the banner and types its message in a routine. Both ShowDialogue overloads end
 * in the one that takes a string, which keeps the whole message, starts the tweens and then
 * TypeSentence; SkipTyping stops that routine and writes the kept message at once. Start must run
 * before the first ShowDialogue, since it captures the frame's resting position, the easings and
 * the typing wait.
 */
#include "interface/hud/DialogueManager.h"

#include "core/audio/SimpleAudioEvent.h"
#include "core/data/LevelIdentityAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextReveal.h"

#include <cmath>

void DialogueManager::Awake() { _audioSource = GetComponent<engine::AudioSource>(); }

void DialogueManager::Start() {
    // Rounds to the nearest whole size: 16.5 gives 17, where a plain cast would give 16.
    if (dialogueTextField) dialogueTextField->SetFontSize(static_cast<int>(std::lround(fontSize)));
    // typeSpeed is read once here, so changing it later does not alter the pace of typing.
    _typeWait = engine::WaitForSeconds{typeSpeed};
    if (dialogueFrameTransform) _frameStartPosition = dialogueFrameTransform->anchoredPosition();
    tParmsIn = TweenParams{uiEasingIn, false};
    tParmsOut = TweenParams{uiEasingOut, false};
}

void DialogueManager::ShowDialogue(bool value, BannerDataSO* bannerData) {
    ShowDialogue(value, bannerData ? bannerData->message : std::string());
}

void DialogueManager::ShowDialogue(bool value, const std::string& message) {
    _fullMessage = message;
    if (!value) {
        // Typing stops at once, while the letters already written stay in the field and fade out
        // with it.
        StopAllRoutines();
        if (dialogueFrameSprite) engine::Tweens::Alpha(*dialogueFrameSprite, 0.0f, frameFadeTime);
        if (dialogueFrameTransform)
            tParmsOut.Apply(
                engine::Tweens::MoveAnchoredY(*dialogueFrameTransform, _frameStartPosition.y, easeOutSpeed));
        if (dialogueTextField) engine::Tweens::Alpha(*dialogueTextField, 0.0f, frameFadeTime);
        return;
    }
    if (dialogueTextField) engine::Tweens::Alpha(*dialogueTextField, 1.0f, frameFadeTime);
    if (dialogueFrameSprite) engine::Tweens::Alpha(*dialogueFrameSprite, 1.0f, frameFadeTime);
    // Both slides aim at fixed heights taken from the resting position, so repeated openings do
    // not add up: a frame resting at 40 opens to 30 and closes to 40.
    if (dialogueFrameTransform)
        tParmsIn.Apply(
            engine::Tweens::MoveAnchoredY(*dialogueFrameTransform, _frameStartPosition.y - 10.0f, easeInSpeed));
    if (tipAudioEvent && _audioSource) tipAudioEvent->Play(_audioSource.Get());
    // A typing still under way would go on appending its own letters to the new message.
    StopAllRoutines();
    if (_fullMessage.empty()) return;
    ClearText();
    StartRoutine(TypeSentence(_fullMessage), "TypeSentence");
}

// The sentence is taken by value because the routine lives on after the call that started it, when
// a reference might no longer be valid.
engine::Routine DialogueManager::TypeSentence(std::string sentence) {
    const bool rich = dialogueTextField ? dialogueTextField->richText() : true;
    // The count and the cut below must use the same rich flag, or the loop's end would not match
    // the whole sentence.
    const int length = engine::TextReveal::VisibleLength(sentence, rich);
    for (int shown = 1; shown <= length; ++shown) {
        _message = engine::TextReveal::Prefix(sentence, shown, rich);
        if (dialogueTextField) dialogueTextField->SetText(_message);
        if (typeAudioEvent && _audioSource) typeAudioEvent->Play(_audioSource.Get());
        co_await _typeWait;
    }
}

void DialogueManager::SkipTyping() {
    // Stopped first, or the next typing step would replace the whole message with a prefix.
    StopAllRoutines();
    if (dialogueTextField) dialogueTextField->SetText(_fullMessage);
}

void DialogueManager::ClearText() {
    _message.clear();
    if (dialogueTextField) dialogueTextField->SetText("");
}

void DialogueManager::Reflect(engine::TypeRegistry& registry) {
    using Self = DialogueManager;
    // ShowDialogue is overloaded, so each registration casts to the exact signature; the bare
    // address would be ambiguous.
    registry.Add<DialogueManager, engine::Behaviour>("DialogueManager")
        .Field("dialogueFrameTransform", &Self::dialogueFrameTransform)
        .Field("dialogueFrameSprite", &Self::dialogueFrameSprite)
        .Field("dialogueTextField", &Self::dialogueTextField)
        .Field("typeSpeed", &Self::typeSpeed)
        .Field("fontSize", &Self::fontSize)
        .Field("tipAudioEvent", &Self::tipAudioEvent)
        .Field("typeAudioEvent", &Self::typeAudioEvent)
        .Field("frameFadeTime", &Self::frameFadeTime)
        .Field("uiEasingIn", &Self::uiEasingIn)
        .Field("uiEasingOut", &Self::uiEasingOut)
        .Field("easeInSpeed", &Self::easeInSpeed)
        .Field("easeOutSpeed", &Self::easeOutSpeed)
        .Method("ShowDialogue", static_cast<void (Self::*)(bool, BannerDataSO*)>(&Self::ShowDialogue))
        .Method("ShowDialogue", static_cast<void (Self::*)(bool, const std::string&)>(&Self::ShowDialogue))
        .Method("SkipTyping", &Self::SkipTyping)
        .Method("ClearText", &Self::ClearText);
}
