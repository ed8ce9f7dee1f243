#include "interface/screens/DemoClearedScreen.h"

#include "core/events/GameEvent.h"
#include "engine//reflection/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void DemoClearedScreen::Enter() {
    ResetLeave();
    FadeOverlayRealTime(1.0f, exitFadeSpeed);
    if (demoClearedPanel) SlideIn(*demoClearedPanel, demoClearedPanelPositions, SlideAxis::Y);
    PlaySwoosh(true);
}

void DemoClearedScreen::Exit() {
    if (demoClearedPanel) SlideOut(*demoClearedPanel, demoClearedPanelPositions, SlideAxis::Y);
    PlaySwoosh(false);
}

void DemoClearedScreen::ExitGame() {
    LeaveLevel(ExitGameEvent, "ExitGameEvent", demoClearedPanel.Get(), demoClearedPanelPositions, exitFadeSpeed);
}
void DemoClearedScreen::CallExitGameEvent() { RaiseNow(ExitGameEvent, "ExitGameEvent"); }

void DemoClearedScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = DemoClearedScreen;
    registry.Add<DemoClearedScreen, LevelExitScreen>(kTypeName)
        .Field("demoClearedPanel", &Self::demoClearedPanel)
        .Field("demoClearedPanelPositions", &Self::demoClearedPanelPositions)
        .Field("ExitGameEvent", &Self::ExitGameEvent)
        .Field("exitFadeSpeed", &Self::exitFadeSpeed)
        .Method("ExitGame", &Self::ExitGame)
        .Method("CallExitGameEvent", &Self::CallExitGameEvent);
}

} // namespace ScreenManagement
