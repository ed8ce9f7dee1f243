#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "interface/screens/ScreenBase.h"

namespace engine {
class RectTransform;
class TypeRegistry;
} // namespace engine
class IntroTextController;

namespace ScreenManagement {

// Frames the story intro: starts it, plays its music, and offers the skip.
class GameIntroScreen : public ScreenBase {
public:
    static constexpr const char* kTypeName = "GameIntroScreen";

    engine::Ref<IntroTextController> introTextController;
    engine::Ref<engine::RectTransform> skipIntroButton;
    engine::Vector2 skipIntroButtonPositions;
    int introAudioTrack = 4;
    float audioFadeAmount = 0.05f;
    float audioFadeOutAmount = 0.05f;
    engine::Event<> StartIntroEvent;
    engine::Event<> ExitIntroEvent;

    void Enter() override;
    // The intro leaves by loading the level.
    void Exit() override {}
    void PlayIntroTrack();
    // Once per entry: a second press while the first skip runs changes nothing.
    void SkipIntro();
    void HideSkipIntroButton();

    bool skipped() const { return _skipped; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine PlayIntroTrackNextFrame();

    bool _skipped = false;
};

} // namespace ScreenManagement
