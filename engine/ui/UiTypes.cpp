/*
 * Passes one type registry through the Reflect function of each interface component, from layout
 * and graphics to controls.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// The registry is borrowed for the calls and not kept here. The order puts LayoutGroup ahead of
// HorizontalLayoutGroup and GridLayoutGroup, Graphic ahead of Image and Text, and Selectable ahead
// of Button and Toggle. A component left out of this list is not registered by this function.
void RegisterUiTypes(TypeRegistry& registry) {
    RectTransform::Reflect(registry);
    Canvas::Reflect(registry);
    CanvasGroup::Reflect(registry);
    Mask::Reflect(registry);
    RectMask2D::Reflect(registry);
    LayoutGroup::Reflect(registry);
    HorizontalLayoutGroup::Reflect(registry);
    GridLayoutGroup::Reflect(registry);
    ContentSizeFitter::Reflect(registry);
    Graphic::Reflect(registry);
    Image::Reflect(registry);
    Text::Reflect(registry);
    Selectable::Reflect(registry);
    Button::Reflect(registry);
    Toggle::Reflect(registry);
    Slider::Reflect(registry);
    Scrollbar::Reflect(registry);
    ScrollRect::Reflect(registry);
    InputField::Reflect(registry);
    EventTrigger::Reflect(registry);
    OnScreenButton::Reflect(registry);
    Joystick::Reflect(registry);
    FixedJoystick::Reflect(registry);
    DynamicJoystick::Reflect(registry);
}

} // namespace engine
