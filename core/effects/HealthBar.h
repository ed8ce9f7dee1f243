#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "engine/render/Gradient.h"

namespace engine {
class Image;
class Slider;
class TypeRegistry;
} // namespace engine

// A slider health bar whose fill colour follows a gradient over the fraction of health left.
class HealthBar : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    engine::Gradient gradient;
    engine::Ref<engine::Image> fill;
    // Raised with true on every change of health; the world-space bar shows itself on it.
    engine::Callback<bool> OnHealthBarActivated;

    void SetMaxHealth(int health);
    void SetHealth(int health);
    // Health over the maximum, 0..1; 0 when there is no maximum.
    float Fraction() const;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Paint(float fraction);
};
