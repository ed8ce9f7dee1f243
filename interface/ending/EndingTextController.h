#pragma once

#include "core/saves/GameData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
class TypeRegistry;
} // namespace engine
class GameEvent;
class GameManagerDataSO;
class MusicPlayer;

// The ending's captions, its final caption, the end-of-game statistics page and the skip. The page
// is read from the progress save and the run state; the captions and the page fade on game time,
// the skip button slides on real time. The exit event is raised once, however the ending ends.
class EndingTextController : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "EndingTextController";

    GameManagerDataSO* gameManagerData = nullptr;
    engine::Ref<engine::Image> uiOverlay;
    engine::Ref<engine::Text> endText;
    std::vector<std::string> endTextBits;
    std::string finalText;
    float fadeSpeed = 2.0f;
    float displayTextAmount = 3.0f;
    engine::Ref<engine::RectTransform> skipEndingBtnTransform;
    engine::Ease uiEasingIn = engine::Ease::Linear;
    engine::Ease uiEasingOut = engine::Ease::Linear;
    GameEvent* exitEndingEvent = nullptr;
    GameEvent* switchToCreditsController = nullptr;
    engine::Ref<engine::Text> statsTitleText;
    engine::Ref<engine::Text> totalTimeText;
    engine::Ref<engine::Text> totalEnemiesKilledText;
    engine::Ref<engine::Text> totalSecretAreasText;
    engine::Ref<engine::Text> totalChestsFoundText;
    engine::Ref<engine::Text> totalKidsRescued;
    engine::Ref<engine::Text> totalScoreText;
    engine::Ref<MusicPlayer> _musicPlayer;

    static constexpr float kPauseBetweenCaptions = 3.0f;

    void Start() override;
    void Update() override;
    void PlayEndingTextSequence();
    void PlayFinalText();
    void ShowGameEndingStats();
    void TriggerSkipEnding();
    void SkipEnding();

    static void Reflect(engine::TypeRegistry& registry);

private:
    struct Line {
        engine::Text* text;
        std::string content;
        float fade;
    };
    std::vector<Line> StatsLines() const;
    void ShowLine(std::size_t index);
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
    bool _exitRaised = false;

    bool _skipEndingTriggered = false;
    std::optional<GameData> _savedGameData;
    std::vector<Line> _lines;
};
