#pragma once

#include "core/saves/GameData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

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

// The end-of-game statistics page and the ending's skip. The page is read from the progress save
// and the run state; its fades run on game time, the skip button's slides on real time.
class EndingTextController : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "EndingTextController";

    GameManagerDataSO* gameManagerData = nullptr;
    engine::Ref<engine::Image> uiOverlay;
    engine::Ref<engine::Text> endText;
    std::string finalText;
    float fadeSpeed = 2.0f;
    float displayTextAmount = 3.0f;
    engine::Ref<engine::RectTransform> skipEndingBtnTransform;
    engine::Ease uiEasingIn = engine::Ease::Linear;
    engine::Ease uiEasingOut = engine::Ease::Linear;
    GameEvent* exitEndingEvent = nullptr;
    engine::Ref<engine::Text> statsTitleText;
    engine::Ref<engine::Text> totalTimeText;
    engine::Ref<engine::Text> totalEnemiesKilledText;
    engine::Ref<engine::Text> totalSecretAreasText;
    engine::Ref<engine::Text> totalChestsFoundText;
    engine::Ref<engine::Text> totalKidsRescued;
    engine::Ref<engine::Text> totalScoreText;
    engine::Ref<MusicPlayer> _musicPlayer;

    void Start() override;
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

    bool _skipEndingTriggered = false;
    std::optional<GameData> _savedGameData;
    std::vector<Line> _lines;
};
