#include "interface/screens/DifficultySettingScreen.h"

#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/values/StringVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ScreenManagement {

namespace {
constexpr const char* kEasy = "easy";
constexpr const char* kHard = "hard";

void Raise(GameEvent* event) {
    if (event) event->Raise();
}
} // namespace

void DifficultySettingScreen::Start() {
    SetOption(kEasy);
    SetDifficultyButtonStates(kEasy);
    _savedGameOptions = SaveSystem::LoadGameOptionsData();
    if (!_savedGameOptions) return;
    const std::string saved = _savedGameOptions->gameDifficulty.value_or("");
    const std::string setting = saved.empty() ? std::string(kEasy) : saved;
    SetOption(setting);
    SetDifficultyButtonStates(setting);
}

void DifficultySettingScreen::SetOption(const std::string& setting) {
    if (difficultySettingOption) difficultySettingOption->SetValue(setting);
}

void DifficultySettingScreen::SetDifficultyButtonStates(const std::string& setting) {
    const bool hard = setting == kHard;
    if (!hard && setting != kEasy) return;
    ShowStateIcon(hardButtonStateIcon.Get(), hard);
    ShowStateIcon(easyButtonStateIcon.Get(), !hard);
    if (!messageField) return;
    messageField->SetAlpha(0.0f);
    messageField->SetText(hard ? hardMessage : easyMessage);
    // Real time: the choice is also made over a paused level.
    engine::Tweens::Alpha(*messageField, 1.0f, kMessageFade).SetRealTime();
}

void DifficultySettingScreen::Enter() {
    if (!isMainMenu && difficultySettingOption) _currentDifficulty = difficultySettingOption->Value;
    if (difficultySelectPanel) SlideIn(*difficultySelectPanel, difficultySelectPanelPositions, SlideAxis::Y);
    if (backButton) {
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] { ToggleBackButton(true); });
    }
    PlayWindowSwoosh();
}

void DifficultySettingScreen::ToggleDifficultySetting(const std::string& setting) {
    if (isMainMenu) {
        _currentDifficulty = difficultySettingOption ? difficultySettingOption->Value : std::string();
    } else {
        const bool changed = setting != _currentDifficulty;
        ToggleBackButton(!changed);
        ToggleApplyButton(changed);
    }
    SetDifficultyButtonStates(setting);
    SetOption(setting);
    Raise(SaveGameOptionsEvent);
    // A checkpoint saved on the other difficulty must not carry over.
    if (isMainMenu && setting != _currentDifficulty) Raise(ClearSpawnPointEvent);
}

void DifficultySettingScreen::ResetLevel() {
    if (backgroundOverlay) {
        engine::Tweens::Alpha(*backgroundOverlay, 1.0f, exitFadeSpeed).SetRealTime().OnComplete([this] {
            Raise(ClearSpawnPointEvent);
            Raise(ResetLevelEvent);
        });
    } else {
        Raise(ClearSpawnPointEvent);
        Raise(ResetLevelEvent);
    }
    if (difficultySelectPanel) {
        tParmsOut.Apply(
            engine::Tweens::MoveAnchoredY(*difficultySelectPanel, -difficultySelectPanelPositions.x, easeOutSpeed));
    }
    PlayWindowSwooshClose();
}

void DifficultySettingScreen::ToggleBackButton(bool interactable) {
    if (backButtonElement) backButtonElement->SetInteractable(interactable);
}

void DifficultySettingScreen::ToggleApplyButton(bool show) {
    if (applyButton) applyButton->SetActive(show);
}

void DifficultySettingScreen::Exit() {
    ToggleBackButton(false);
    if (difficultySelectPanel) SlideOut(*difficultySelectPanel, difficultySelectPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

void DifficultySettingScreen::OnApplicationQuit() { SetOption(""); }

void DifficultySettingScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = DifficultySettingScreen;
    registry.Add<DifficultySettingScreen, ScreenBase>(kTypeName)
        .Field("difficultySettingOption", &Self::difficultySettingOption)
        .Field("isMainMenu", &Self::isMainMenu)
        .Field("difficultySelectPanel", &Self::difficultySelectPanel)
        .Field("difficultySelectPanelPositions", &Self::difficultySelectPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("applyButton", &Self::applyButton)
        .Field("messageField", &Self::messageField)
        .Field("hardMessage", &Self::hardMessage)
        .Field("easyMessage", &Self::easyMessage)
        .Field("hardButtonStateIcon", &Self::hardButtonStateIcon)
        .Field("easyButtonStateIcon", &Self::easyButtonStateIcon)
        .Field("exitFadeSpeed", &Self::exitFadeSpeed)
        .Field("ClearSpawnPointEvent", &Self::ClearSpawnPointEvent)
        .Field("ResetLevelEvent", &Self::ResetLevelEvent)
        .Field("SaveGameOptionsEvent", &Self::SaveGameOptionsEvent)
        .Method("ToggleDifficultySetting", &Self::ToggleDifficultySetting)
        .Method("SetDifficultyButtonStates", &Self::SetDifficultyButtonStates)
        .Method("ResetLevel", &Self::ResetLevel)
        .Method("ToggleBackButton", &Self::ToggleBackButton)
        .Method("ToggleApplyButton", &Self::ToggleApplyButton);
}

} // namespace ScreenManagement
