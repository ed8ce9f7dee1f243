/*
 * Turns a zoom name, level_1 to level_3, into a camera size and a marked icon, and shares name and
 * size through variable objects. Start restores the saved choice and ToggleCameraSize applies a
 * new one, both through SetCameraButtonStates, so icons, name and size are set in one place. Only
 * the toggle raises events. Enter and Exit just move the panel and the back button.
 */
#include "interface/screens/CameraScreen.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameEvent.h"
#include "core/saves/SaveSystem.h"
#include "core/values/IntVariable.h"
#include "core/values/StringVariable.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void CameraScreen::Start() {
    // A starting size for a saved name that is none of the three levels; a known name replaces it
    // further down.
    if (cameraSize && gameData) cameraSize->SetValue(gameData->CameraZoomLevelOne);
    _savedGameOptions = SaveSystem::LoadGameOptionsData();
    // No save, a save without a camera size and an empty size all end up as an empty string, which
    // the next line turns into kDefaultZoom.
    const std::string saved = _savedGameOptions ? _savedGameOptions->cameraSize.value_or("") : std::string();
    SetCameraButtonStates(saved.empty() ? std::string(kDefaultZoom) : saved);
}

void CameraScreen::SetCameraButtonStates(const std::string& size) {
    if (cameraSizeValue) cameraSizeValue->SetValue(size);
    int level = 0;
    if (size == "level_1") level = 1;
    if (size == "level_2") level = 2;
    if (size == "level_3") level = 3;
    // An unknown name stops here: cameraSizeValue already holds it, but the icons and cameraSize
    // keep what they had.
    if (level == 0) return;
    ShowStateIcon(levelOneStateStatus.Get(), level == 1);
    ShowStateIcon(levelTwoStateStatus.Get(), level == 2);
    ShowStateIcon(levelThreeStateStatus.Get(), level == 3);
    if (!cameraSize || !gameData) return;
    const int sizes[] = {gameData->CameraZoomLevelOne, gameData->CameraZoomLevelTwo, gameData->CameraZoomLevelThree};
    // Levels count from 1 and the array from 0, so "level_3" gives level 3, index 2 and
    // CameraZoomLevelThree.
    cameraSize->SetValue(sizes[level - 1]);
}

void CameraScreen::ToggleCameraSize(const std::string& size) {
    SetCameraButtonStates(size);
    // The variables are set before either event goes out, so a listener that reads them finds the
    // new zoom.
    if (SaveGameOptionsEvent) SaveGameOptionsEvent->Raise();
    if (OnCameraSizeChangedEvent) OnCameraSizeChangedEvent->Raise();
}

void CameraScreen::Enter() {
    if (cameraPanel) SlideIn(*cameraPanel, cameraPanelPositions, SlideAxis::Y);
    if (backButton) {
        SlideIn(*backButton, backButtonPositions, SlideAxis::Y).OnComplete([this] {
            if (backButtonElement) backButtonElement->SetInteractable(true);
        });
    }
    PlayWindowSwoosh();
}

void CameraScreen::Exit() {
    if (cameraPanel) SlideOut(*cameraPanel, cameraPanelPositions, SlideAxis::Y);
    if (backButton) SlideOut(*backButton, backButtonPositions, SlideAxis::Y);
    PlayWindowSwooshClose();
}

// Resets both shared variables so they do not keep this session's zoom; the next Start fills them
// again.
void CameraScreen::OnApplicationQuit() {
    if (cameraSize) cameraSize->SetValue(0);
    if (cameraSizeValue) cameraSizeValue->SetValue("");
}

void CameraScreen::Reflect(engine::TypeRegistry& registry) {
    using Self = CameraScreen;
    // The two methods are registered by name so that scene calls can be bound to them; renaming a
    // string breaks such bindings.
    registry.Add<CameraScreen, ScreenBase>(kTypeName)
        .Field("gameData", &Self::gameData)
        .Field("cameraSize", &Self::cameraSize)
        .Field("cameraSizeValue", &Self::cameraSizeValue)
        .Field("cameraPanel", &Self::cameraPanel)
        .Field("cameraPanelPositions", &Self::cameraPanelPositions)
        .Field("backButton", &Self::backButton)
        .Field("backButtonPositions", &Self::backButtonPositions)
        .Field("backButtonElement", &Self::backButtonElement)
        .Field("levelOneStateStatus", &Self::levelOneStateStatus)
        .Field("levelTwoStateStatus", &Self::levelTwoStateStatus)
        .Field("levelThreeStateStatus", &Self::levelThreeStateStatus)
        .Field("OnCameraSizeChangedEvent", &Self::OnCameraSizeChangedEvent)
        .Field("SaveGameOptionsEvent", &Self::SaveGameOptionsEvent)
        .Method("SetCameraButtonStates", &Self::SetCameraButtonStates)
        .Method("ToggleCameraSize", &Self::ToggleCameraSize);
}

} // namespace ScreenManagement
