#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "interface/screens/TweenParams.h"

namespace engine {
class RectTransform;
class Text;
class TypeRegistry;
} // namespace engine

// Slides the hero's health row and the weapon container in and out of the HUD on real time.
class PlayerUIManager : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> HealthBarContainer;
    engine::Ref<engine::RectTransform> WeaponsContainer;
    engine::Ref<engine::Text> HealthBarTitle;
    engine::Ease uiEasingIn = engine::Ease::Linear;
    engine::Ease uiEasingOut = engine::Ease::Linear;
    float easeInSpeed = 1.0f;
    float easeOutSpeed = 1.0f;
    TweenParams tParmsIn;
    TweenParams tParmsOut;

    void Start() override;
    // Showing takes the out easing and duration, hiding the in ones.
    void ShowPlayerUI(bool value);
    void HideBossHealthBar();

    static void Reflect(engine::TypeRegistry& registry);
};
