#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class TypeRegistry;

template <class T> class TypeBuilder;

class Graphic;

// The tints a control puts on its target graphic.
struct ColorBlock {
    static void Reflect(TypeBuilder<ColorBlock>& b);
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// The base of the controls: interactable (else shown with the disabled look and deaf to the
// pointer), tinting its target graphic as the pointer hovers and presses. A control in a canvas
// group that is not interactable counts as not interactable.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    static void Reflect(TypeRegistry& registry);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    void SetInteractable(bool value);
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }
    bool isHovered() const { return _hovered; }

    void Awake() override;
    void OnEnable() override { UpdateLook(); }
    void OnDisable() override;
    void LateUpdate() override { UpdateLook(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    // Puts the tint of the current state on the target graphic.
    void UpdateLook();

private:
    mutable CanvasGroup::Chain _groups;
    bool _pressed = false;
    bool _hovered = false;
};

} // namespace engine
