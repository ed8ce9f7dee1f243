#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawInputs.h"

namespace engine {

Rect UiDrawState::ToOutput(const Rect& r) const {
    if (!canvas) return r;
    if (canvas->IsScreenSpace()) return canvas->CanvasToPixels(r);
    return Rect::MinMax(canvas->CanvasToWorld(r.min()), canvas->CanvasToWorld(r.max()));
}

float UiDrawState::outputScale() const { return canvas && canvas->IsScreenSpace() ? canvas->ScaleFactor() : 1.0f; }

bool UiDrawState::Visible(Vector2 p, bool outsideMask) const {
    if (clip && !clip->Contains(p)) return false;
    if (ellipseMask && ellipseMask->EllipseContains(p) == outsideMask) return false;
    return true;
}

void UiDrawState::Decorate(UiDrawCommand& command, bool outsideMask) const {
    if (clip) {
        command.clipped = true;
        command.clip = ToOutput(*clip);
    }
    if (ellipseMask) {
        command.masked = true;
        command.maskInverted = outsideMask;
        command.mask = ToOutput(*ellipseMask);
    }
}

Color Graphic::DrawColor(const UiDrawState& state) const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * state.alpha};
}

RectTransform* Graphic::rectTransform() const {
    // Asked for at every draw and hit test; looked up again only once the hierarchy has changed.
    if (_rectVersion != HierarchyVersion::Current()) {
        _rect = GetComponent<RectTransform>();
        _rectVersion = HierarchyVersion::Current();
    }
    return _rect;
}

void Graphic::AddDrawInputs(UiDrawInputs& inputs) const {
    const float colors[] = {color.r, color.g, color.b, color.a, _tint.r, _tint.g, _tint.b, _tint.a};
    inputs.Add(colors);
    inputs.Add(static_cast<unsigned>(enabled()) | static_cast<unsigned>(raycastTarget) << 1 |
               static_cast<unsigned>(drawOutsideMask) << 2);
}

bool Graphic::Raycast(Vector2 p, const UiDrawState& state) const {
    RectTransform* rt = rectTransform();
    if (!rt || !raycastTarget || !state.blocksRaycasts) return false;
    return rt->CanvasRect().Contains(p) && state.Visible(p, drawOutsideMask);
}

void Graphic::Reflect(TypeRegistry& registry) {
    registry.Add<Graphic, Behaviour>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("drawOutsideMask", &Graphic::drawOutsideMask)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetAlpha", &Graphic::SetAlpha)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

} // namespace engine
