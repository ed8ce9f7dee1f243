/*
 * Declares a control that stores its value in range units and converts to a 0..1 fraction for
 * drawing and pointer input. Both public setters share one private path and differ only in whether
 * listeners are told.
 */
#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TypeRegistry;

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between `minValue` and `maxValue` set by pressing or dragging along it; the fill
// rectangle grows to the value and the handle sits at it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void Reflect(TypeRegistry& registry);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Writing this directly skips the limits, redraw and event that SetValue provides.
    float value = 0.0f;
    Event<float> onValueChanged;

    float GetValue() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // With a range of 10 to 20, t = 0.25 gives 12.5, or 13 for whole numbers. Fractions outside
    // 0..1 end up limited by Set.
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void Start() override { UpdateVisuals(); }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& e);
    bool Vertical() const {
        return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    }
    // In these directions the minimum lies at the right or top, so fractions are flipped.
    bool Reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
};

} // namespace engine
