#include "interface/screens/FPSSettingScreen.h"

#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/values/IntVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ScreenManagement {

void FPSSettingScreen::Start() {
    SetOption(kDefaultRate);
    _savedGameOptions = SaveSystem::LoadGameOptionsData();
    if (_savedGameOptions) {
        const int saved = _savedGameOptions->framesPerSecond;
        SetOption(saved > 0 ? saved : kDefaultRate);
    }
    SetFPSButtonStates(fpsSettingOption ? fpsSettingOption->Value : kDefaultRate);
    ApplyRate();
    if (messageField) messageField->SetText(message);
}

void FPSSettingScreen::SetOption(int value) {
    if (fpsSettingOption) fpsSettingOption->SetValue(value);
}

void FPSSettingScreen::ApplyRate() {
    if (!fpsSettingOption) return;
    engine::Time::SetTargetFrameRate(fpsSettingOption->Value);
    fpsSetting = fpsSettingOption->Value;
}

void FPSSettingScreen::FadeMessage(float alpha) {
    if (messageField) engine::Tweens::Alpha(*messageField, alpha, kMessageFade).SetRealTime();
}

void FPSSettingScreen::SetFPSButtonStates(int value) {
    if (value == 60 || value == 90 || value == 120) {
        ShowStateIcon(fpsSixtyStateIcon.Get(), value == 60);
        ShowStateIcon(fpsNinetyStateIcon.Get(), value == 90);
        ShowStateIcon(fpsOneTwentyStateIcon.Get(), value == 120);
    }
    FadeMessage(value > kDefaultRate ? 1.0f : 0.0f);
}

void FPSSettingScreen::ToggleFramesPerSecond(int value) {
    SetFPSButtonStates(value);
    SetOption(value);
    if (SaveGameOptionsEvent) SaveGameOptionsEvent->Raise();
    ApplyRate();
}

void FPSSettingScreen::ToggleBackButton(bool interactable) {
    if (backButtonElement) backButtonElement->SetInteractable(interactable);
}

void FPSSettingScreen::Enter() {
    if (fpsSelectPanel) SlideIn(*fpsSelectPanel, fpsSelectPanelPositions, SlideAxis::Y);
    if (backButton) {
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] { ToggleBackButton(true); });
    }
    PlayWindowSwoosh();
}

void FPSSettingScreen::Exit() {
    ToggleBackButton(false);
    if (fpsSelectPanel) SlideOut(*fpsSelectPanel, fpsSelectPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

void FPSSettingScreen::OnApplicationQuit() { SetOption(0); }

void FPSSettingScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = FPSSettingScreen;
    registry.Add<FPSSettingScreen, ScreenBase>(kTypeName)
        .Field("fpsSetting", &Self::fpsSetting)
        .Field("fpsSettingOption", &Self::fpsSettingOption)
        .Field("fpsSelectPanel", &Self::fpsSelectPanel)
        .Field("fpsSelectPanelPositions", &Self::fpsSelectPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("messageField", &Self::messageField)
        .Field("message", &Self::message)
        .Field("fpsSixtyStateIcon", &Self::fpsSixtyStateIcon)
        .Field("fpsNinetyStateIcon", &Self::fpsNinetyStateIcon)
        .Field("fpsOneTwentyStateIcon", &Self::fpsOneTwentyStateIcon)
        .Field("SaveGameOptionsEvent", &Self::SaveGameOptionsEvent)
        .Method("SetFPSButtonStates", &Self::SetFPSButtonStates)
        .Method("ToggleFramesPerSecond", &Self::ToggleFramesPerSecond)
        .Method("ToggleBackButton", &Self::ToggleBackButton);
}

} // namespace ScreenManagement
