/*
 * Tweens the health and weapon containers between fixed anchored heights and fades the health bar
 * title. Start builds the two tween settings from the easing fields, so it has to run before
 * either of the other methods applies them. Unbound containers are skipped one by one.
 */
#include "interface/hud/PlayerUIManager.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void PlayerUIManager::Start() {
    tParmsIn = TweenParams{uiEasingIn, true};
    tParmsOut = TweenParams{uiEasingOut, true};
}

void PlayerUIManager::ShowPlayerUI(bool value) {
    // The duration and the settings are picked by the same flag, so each slide keeps its own pair.
    const float duration = value ? easeOutSpeed : easeInSpeed;
    const TweenParams& params = value ? tParmsOut : tParmsIn;
    if (HealthBarContainer)
        params.Apply(engine::Tweens::MoveAnchoredY(*HealthBarContainer, value ? 109.0f : -101.0f, duration));
    if (WeaponsContainer)
        params.Apply(engine::Tweens::MoveAnchoredY(*WeaponsContainer, value ? 310.0f : 0.0f, duration));
}

// Goes to -120, a little past the -101 that ShowPlayerUI uses for hiding.
void PlayerUIManager::HideBossHealthBar() {
    if (HealthBarContainer) tParmsOut.Apply(engine::Tweens::MoveAnchoredY(*HealthBarContainer, -120.0f, easeOutSpeed));
    if (HealthBarTitle) engine::Tweens::Alpha(*HealthBarTitle, 0.0f, 1.0f);
}

void PlayerUIManager::Reflect(engine::TypeRegistry& registry) {
    using Self = PlayerUIManager;
    registry.Add<PlayerUIManager, engine::Behaviour>("PlayerUIManager")
        .Field("HealthBarContainer", &Self::HealthBarContainer)
        .Field("WeaponsContainer", &Self::WeaponsContainer)
        .Field("HealthBarTitle", &Self::HealthBarTitle)
        .Field("uiEasingIn", &Self::uiEasingIn)
        .Field("uiEasingOut", &Self::uiEasingOut)
        .Field("easeInSpeed", &Self::easeInSpeed)
        .Field("easeOutSpeed", &Self::easeOutSpeed)
        .Method("ShowPlayerUI", &Self::ShowPlayerUI)
        .Method("HideBossHealthBar", &Self::HideBossHealthBar);
}
