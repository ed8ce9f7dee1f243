/*
 * Turns an image into at most one rectangle command, carrying its sprite or run-time pixels, and
 * records the fields that command depends on. An image with no area or no alpha adds nothing to
 * the list.
 */
#include "engine/ui/Image.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawInputs.h"

#include <algorithm>

namespace engine {

// Clamped before the comparison, so 1.5 on a full image changes nothing and marks nothing.
void Image::SetFillAmount(float amount) { Change(_fillAmount, std::clamp(amount, 0.0f, 1.0f)); }

void Image::AddDrawCommands(UiDrawList& list, const UiDrawState& state) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->CanvasRect();
    // Only the width shrinks, so the left edge stays: 200 units at 0.25 draw 50. Raycast still
    // tests the whole rectangle.
    if (_type == ImageType::Filled) r.width *= std::clamp(_fillAmount, 0.0f, 1.0f);
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::Rect;
    command.rect = state.ToOutput(r);
    command.color = DrawColor(state);
    command.sprite = _sprite;
    command.pixels = _pixels;
    state.Decorate(command, drawOutsideMask());
    if (command.color.a <= 0.0f) return;
    list.commands.push_back(std::move(command));
}

void Image::AddDrawInputs(UiDrawInputs& inputs) const {
    Graphic::AddDrawInputs(inputs);
    // Sprite and pixels are recorded by address, not by content.
    inputs.Add(static_cast<const void*>(_sprite));
    inputs.Add(_type);
    inputs.Add(_fillAmount);
    inputs.Add(static_cast<const void*>(_pixels.get()));
}

void Image::Reflect(TypeRegistry& registry) {
    registry.Add<Image, Graphic>("Image")
        .Field("sprite", &Image::_sprite)
        .Field("type", &Image::_type)
        .Field("fillAmount", &Image::_fillAmount)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

} // namespace engine
