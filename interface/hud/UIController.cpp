/*
 * Switches off the touch buttons on a desktop unless the control type in effect is mobile. Start
 * hands the running platform to ApplyPlatform, which settles the type from the chosen value or,
 * failing that, from the saved options and the controls record. It only hides buttons and does not
 * show them again.
 */
#include "interface/hud/UIController.h"

#include "core/data/ControlsDataSO.h"
#include "core/saves/SaveSystem.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "hero/touch/ControlTypes.h"

void UIController::Start() { ApplyPlatform(engine::CurrentPlatform()); }

void UIController::ApplyPlatform(engine::RuntimePlatform platform) {
    if (!ControlTypes::IsDesktop(platform)) return;
    const std::string chosen = controlsType.Variable ? controlsType.Value() : std::string();
    // A chosen type that IsControlsType accepts wins outright, so the save is read only when the
    // choice names none.
    const std::string type =
        ControlTypes::IsControlsType(chosen)
            ? chosen
            : ControlTypes::Resolve(chosen, SaveSystem::LoadControlOptionsData(), controlsData, platform);
    if (type == ControlTypes::kMobile) return;
    for (const auto& button : _mobileUIButtons) {
        if (button) button->gameObject().SetActive(false);
    }
}

void UIController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<UIController, engine::Behaviour>("UIController")
        .Field("_mobileUIButtons", &UIController::_mobileUIButtons)
        .Field("controlsType", &UIController::controlsType)
        .Field("controlsData", &UIController::controlsData)
        // After the HUD has switched on the controls of the saved type.
        .ExecutionOrder(10);
}
