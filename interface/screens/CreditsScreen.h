#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "interface/screens/ScreenBase.h"

#include <vector>

namespace engine {
class AudioSource;
class Button;
class RectTransform;
class Text;
class TypeRegistry;
} // namespace engine

namespace ScreenManagement {

// The credits roll with its own music; leaving fades the texts out and puts the roll back.
class CreditsScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "CreditsScreen";

    engine::Ref<engine::RectTransform> creditsTextPanel;
    engine::Ref<engine::RectTransform> backButton;
    engine::Ref<engine::Button> backButtonElement;
    engine::Vector2 backButtonPositions;
    int creditsAudioTrack = 3;
    float creditsPanelStartPoint = 1.0f;
    float creditsPanelEndPoint = 1.0f;
    engine::Ease creditsEasingIn = engine::Ease::Linear;
    float creditsScrollSpeed = 80.0f;
    engine::Ref<engine::GameObject> creditsPanel;
    engine::Ref<engine::RectTransform> creditsPanelTransform;
    std::vector<engine::Ref<engine::Text>> creditsTextList;
    float audioFadeAmount = 0.05f;
    float audioFadeOutAmount = 0.05f;
    engine::Ref<engine::AudioSource> envSounds;
    TweenParams cParmsIn;

    void Start() override;
    void Enter() override;
    void Exit() override;
    void CloseScreen();
    void RepositionCreditsText();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void StopTextFades();

    int _textFadesLeft = 0;
};

} // namespace ScreenManagement
