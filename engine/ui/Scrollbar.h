#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TypeRegistry;

class RectTransform;

enum class ScrollbarDirection { LeftToRight, BottomToTop };

// A bar whose handle covers `size` of its track at `value` (0 start, 1 end); dragging the handle
// moves it, and a scroll view bound to it follows.
class Scrollbar : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    static void Reflect(TypeRegistry& registry);

    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    float value = 0.0f;
    float size = 0.2f;
    Event<float> onValueChanged;

    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void SetSize(float s);

    void Start() override { UpdateVisuals(); }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    float _grabOffset = 0.0f;
};

} // namespace engine
