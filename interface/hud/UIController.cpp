/*
 * Start passes the current platform to ApplyPlatform, which switches off the game objects of the
 * listed buttons on the Windows player and leaves them as the scene set them everywhere else.
 */
#include "interface/hud/UIController.h"

#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

void UIController::Start() { ApplyPlatform(engine::CurrentPlatform()); }

void UIController::ApplyPlatform(engine::RuntimePlatform platform) {
    if (platform != engine::RuntimePlatform::WindowsPlayer) return;
    for (const auto& button : _mobileUIButtons) {
        if (button) button->gameObject().SetActive(false);
    }
}

void UIController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<UIController, engine::Behaviour>("UIController")
        .Field("_mobileUIButtons", &UIController::_mobileUIButtons);
}
