/*
 * Turns health numbers into a slider position and a fill colour: SetMaxHealth sets the top of the
 * range and shows a full bar, SetHealth moves the slider, and both end in Paint, which looks a
 * fraction up in the gradient.
 */
#include "core/effects/HealthBar.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <cmath>

void HealthBar::SetMaxHealth(int health) {
    if (slider) {
        slider->maxValue = static_cast<float>(health);
        slider->SetValue(static_cast<float>(health));
    }
    Paint(1.0f);
}

void HealthBar::SetHealth(int health) {
    // Raised before the slider moves, so a response that calls Fraction still reads the old
    // health.
    OnHealthBarActivated.Invoke(true);
    if (slider) slider->SetValue(static_cast<float>(health));
    Paint(Fraction());
}

float HealthBar::Fraction() const {
    // The negated comparison also turns away a NaN bound. For a range of 0 to 200, a value of 50
    // gives 0.25.
    if (!slider || !(slider->maxValue > slider->minValue)) return 0.0f;
    float fraction = (slider->value - slider->minValue) / (slider->maxValue - slider->minValue);
    return std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
}

void HealthBar::Paint(float fraction) {
    if (fill) fill->SetColor(gradient.Evaluate(fraction));
}

void HealthBar::Reflect(engine::TypeRegistry& registry) {
    registry.Add<HealthBar, engine::Behaviour>("HealthBar")
        .Field("slider", &HealthBar::slider)
        .Field("gradient", &HealthBar::gradient)
        .Field("fill", &HealthBar::fill)
        .Method("SetMaxHealth", &HealthBar::SetMaxHealth)
        .Method("SetHealth", &HealthBar::SetHealth);
}
