#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
class TypeRegistry;
} // namespace engine

// Keeps one element inside a scroll view's visible window while the view scrolls.
class SnapToEdge : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scrollView;
    float currentScrollPosition = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Snap();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Scrolled(engine::Vector2 position);
    float ViewportWidth() const;

    engine::RectTransform* rectTransform = nullptr;
    engine::ScrollRect* _subscribed = nullptr;
};
