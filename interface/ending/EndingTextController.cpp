/*
 * Plays the ending's captions, final text and statistics, and raises the exit event once. Captions
 * loop through fade in, a hold timed in Update, fade out and a pause routine that calls
 * PlayEndingTextSequence again. The final text and the statistics are separate chains with their
 * own entry points, and the captions do not start either of them. SkipEnding cuts across all of
 * these: it sets _skipEndingTriggered, kills the running tweens and routines and fades to the
 * exit. Both the final text and the skip end in RaiseExit.
 */
#include "interface/ending/EndingTextController.h"

#include "core/audio/MusicPlayer.h"
#include "core/data/GameManagerDataSO.h"
#include "core/data/GameManagerDataTables.h"
#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/stats/Statistics.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
using Data = GameManagerDataSO;
using game_manager_data::kChestLists;
using game_manager_data::kKidLists;

// Adds up the sizes of the lists of all regular levels; a level whose list is not set counts as
// none.
std::size_t Count(const Data& data,
                  const std::array<ListVariable * Data::*, game_manager_data::kRegularLevels>& lists) {
    std::size_t total = 0;
    for (ListVariable* Data::*list : lists) {
        if (data.*list) total += (data.*list)->Value->size();
    }
    return total;
}

std::string Number(const IntVariable* variable) { return std::to_string(variable ? variable->Value : 0); }
} // namespace

void EndingTextController::Start() {
    if (!_musicPlayer) _musicPlayer = runtime().FindObjectOfType<MusicPlayer>();
    _savedGameData = SaveSystem::LoadGameData();
    // PlayEndingTextSequence stops at this count, so Start has to run first, and captions added
    // later are not played.
    _totalTextEntries = static_cast<int>(endTextBits.size());
    if (endText) endText->SetAlpha(0.0f);
}

// Fades the caption and the overlay together, but hangs done on one tween only: the overlay's if
// there is one, otherwise the text's. On both it would run twice and, after a fade-out, start two
// pause routines and so jump over a caption. With neither object set, done is not called.
void EndingTextController::FadeCaption(float alpha, std::function<void()> done) {
    if (endText) {
        engine::Tween& text = engine::Tweens::Alpha(*endText, alpha, fadeSpeed);
        if (!uiOverlay && done) text.OnComplete(done);
    }
    if (uiOverlay) {
        engine::Tween& overlay = engine::Tweens::Alpha(*uiOverlay, alpha, fadeSpeed);
        if (done) overlay.OnComplete(done);
    }
}

// Shows one caption per call and moves the index on; once the last has been shown, further calls
// do nothing.
void EndingTextController::PlayEndingTextSequence() {
    if (_textIndex >= _totalTextEntries) return;
    _timer = 0.0f;
    if (endText) endText->SetText(endTextBits[static_cast<std::size_t>(_textIndex)]);
    // The hold starts only when the fade-in is complete, so displayTextAmount measures the time at
    // full strength.
    FadeCaption(1.0f, [this] { _textDelay = true; });
    ++_textIndex;
}

// A skip stops the hold, so a caption up at the time stays until the skip's own fade takes it.
void EndingTextController::Update() {
    if (!_textDelay || _skipEndingTriggered) return;
    _timer += engine::Time::deltaTime();
    if (_timer < displayTextAmount) return;
    // Cleared before the fade, or the next frame would start a second fade-out. The flag comes
    // back with the next caption.
    _textDelay = false;
    FadeCaption(0.0f, [this] { StartRoutine(NextCaptionAfterPause()); });
}

engine::Routine EndingTextController::NextCaptionAfterPause() {
    co_await engine::WaitForSeconds{kPauseBetweenCaptions};
    PlayEndingTextSequence();
}

// The final text passes through three steps: FinalText waits and fades it in, FinalTextOut holds
// it and fades it out, and RaiseExit ends the scene.
void EndingTextController::PlayFinalText() {
    if (!_skipEndingTriggered) StartRoutine(FinalText());
}

engine::Routine EndingTextController::FinalText() {
    co_await engine::WaitForSeconds{kPauseBetweenCaptions};
    if (endText) endText->SetText(finalText);
    FadeCaption(1.0f, [this] { StartRoutine(FinalTextOut()); });
}

engine::Routine EndingTextController::FinalTextOut() {
    co_await engine::WaitForSeconds{displayTextAmount};
    // With no text to fade there is no tween to wait for, so the exit is raised directly after the
    // hold.
    if (!endText) {
        RaiseExit();
        co_return;
    }
    // Only the text fades here; the overlay keeps the alpha of 1 that FadeCaption gave it.
    engine::Tweens::Alpha(*endText, 0.0f, fadeSpeed).OnComplete([this] { RaiseExit(); });
}

// The final text and the skip can both arrive here; the flag lets only the first one raise the
// event.
void EndingTextController::RaiseExit() {
    if (_exitRaised) return;
    _exitRaised = true;
    if (exitEndingEvent) exitEndingEvent->Raise();
}

// Builds the lines in display order, each with its target text, its content and its fade time in
// seconds. Without game data only the play time is listed, and without a save that time is 0. A
// target may be null, which ShowLine handles.
std::vector<EndingTextController::Line> EndingTextController::StatsLines() const {
    const float playTime = _savedGameData ? _savedGameData->totalPlayTime : 0.0f;
    std::vector<Line> lines{
        {totalTimeText.Get(), "Total Play Time: " + Statistics::TimeFormatter(playTime, true), 2.0f}};
    if (!gameManagerData) return lines;
    const Data& data = *gameManagerData;
    const std::size_t secrets = data.SecretAreaLocations ? data.SecretAreaLocations->Value->size() : 0;
    // The acts are added into one total: 10, 12 and 8 chests give "of 30".
    const int chests = data.Act1TotalChests + data.Act2TotalChests + data.Act3TotalChests;
    lines.push_back({totalEnemiesKilledText.Get(), "Enemies Slain: " + Number(data.EnemiesKilled), 3.0f});
    lines.push_back({totalSecretAreasText.Get(),
                     "Secret Areas Found: " + std::to_string(secrets) + " of " + std::to_string(data.TotalSecretAreas),
                     2.0f});
    lines.push_back({totalChestsFoundText.Get(),
                     "Chests Opened: " + std::to_string(Count(data, kChestLists)) + " of " + std::to_string(chests),
                     2.0f});
    // The 45 is written into the text, while the chest and secret totals come from the data, so a
    // change in the number of kids must be made here by hand.
    lines.push_back(
        {totalKidsRescued.Get(), "Kids Rescued: " + std::to_string(Count(data, kKidLists)) + " of 45", 2.0f});
    lines.push_back({totalScoreText.Get(), "Total Score: " + Number(data.FinalGameScore), 2.0f});
    return lines;
}

void EndingTextController::ShowGameEndingStats() {
    TriggerSkipEnding();
    if (_skipEndingTriggered) return;
    // The contents are fixed at this point; values that change while the lines are appearing are
    // not picked up.
    _lines = StatsLines();
    engine::Tweens::DelayedCall(this, 2.0f, [this] {
        if (!statsTitleText) return ShowLine(0);
        engine::Tweens::Alpha(*statsTitleText, 1.0f, 2.0f).OnComplete([this] { ShowLine(0); });
    });
}

// Each line starts the next from its own completion, so they appear one after another: with all
// six set, the fades of 2, 3, 2, 2, 2 and 2 seconds take 13 in all. A line without a text is
// passed over at once, and the chain ends after the last.
void EndingTextController::ShowLine(std::size_t index) {
    if (_skipEndingTriggered || index >= _lines.size()) return;
    const Line& line = _lines[index];
    if (!line.text) return ShowLine(index + 1);
    line.text->SetText(line.content);
    engine::Tweens::Alpha(*line.text, 1.0f, line.fade).OnComplete([this, index] { ShowLine(index + 1); });
}

void EndingTextController::TriggerSkipEnding() {
    if (!skipEndingBtnTransform) return;
    engine::Tweens::MoveAnchored(*skipEndingBtnTransform, {-70.0f, 35.0f}, 1.0f).SetEase(uiEasingIn).SetRealTime();
}

void EndingTextController::SkipEnding() {
    if (_skipEndingTriggered) return; // one exit, however often the button is pressed
    // Set before anything is stopped, because Update, PlayFinalText and ShowLine test it to keep
    // from starting new steps.
    _skipEndingTriggered = true;
    if (_musicPlayer) _musicPlayer->FadeOutAudio(0.1f, 0.0f);
    // This must come before the fades below, or it would end them as well. It is not limited to
    // this controller's tweens. Stopping the routines then drops any pause or hold still waiting
    // to start a caption or the exit.
    engine::Tweens::KillAll();
    StopAllRoutines();
    if (skipEndingBtnTransform) {
        engine::Tweens::MoveAnchored(*skipEndingBtnTransform, {-70.0f, -47.0f}, 0.5f)
            .SetEase(uiEasingOut)
            .SetRealTime();
    }
    // All texts are faded, shown or not, since the skip can come during the captions or the
    // statistics. At 0.8 s they are gone before the overlay's 1 s fade raises the exit.
    for (engine::Text* text :
         {endText.Get(), statsTitleText.Get(), totalTimeText.Get(), totalEnemiesKilledText.Get(),
          totalSecretAreasText.Get(), totalChestsFoundText.Get(), totalKidsRescued.Get(), totalScoreText.Get()}) {
        if (text) engine::Tweens::Alpha(*text, 0.0f, 0.8f);
    }
    auto exit = [this] { RaiseExit(); };
    if (uiOverlay) {
        engine::Tweens::Alpha(*uiOverlay, 1.0f, 1.0f).OnComplete(exit);
    } else {
        // Without an overlay the exit is raised at once, while the texts are still fading.
        exit();
    }
}

void EndingTextController::Reflect(engine::TypeRegistry& registry) {
    using Self = EndingTextController;
    registry.Add<EndingTextController, engine::Behaviour>(kTypeName)
        .Field("gameManagerData", &Self::gameManagerData)
        .Field("uiOverlay", &Self::uiOverlay)
        .Field("endText", &Self::endText)
        .Field("endTextBits", &Self::endTextBits)
        .Field("finalText", &Self::finalText)
        .Field("fadeSpeed", &Self::fadeSpeed)
        .Field("displayTextAmount", &Self::displayTextAmount)
        .Field("skipEndingBtnTransform", &Self::skipEndingBtnTransform)
        .Field("uiEasingIn", &Self::uiEasingIn)
        .Field("uiEasingOut", &Self::uiEasingOut)
        .Field("exitEndingEvent", &Self::exitEndingEvent)
        .Field("switchToCreditsController", &Self::switchToCreditsController)
        .Field("statsTitleText", &Self::statsTitleText)
        .Field("totalTimeText", &Self::totalTimeText)
        .Field("totalEnemiesKilledText", &Self::totalEnemiesKilledText)
        .Field("totalSecretAreasText", &Self::totalSecretAreasText)
        .Field("totalChestsFoundText", &Self::totalChestsFoundText)
        .Field("totalKidsRescued", &Self::totalKidsRescued)
        .Field("totalScoreText", &Self::totalScoreText)
        .Field("_musicPlayer", &Self::_musicPlayer)
        .Method("PlayEndingTextSequence", &Self::PlayEndingTextSequence)
        .Method("PlayFinalText", &Self::PlayFinalText)
        .Method("ShowGameEndingStats", &Self::ShowGameEndingStats)
        .Method("TriggerSkipEnding", &Self::TriggerSkipEnding)
        .Method("SkipEnding", &Self::SkipEnding);
}
