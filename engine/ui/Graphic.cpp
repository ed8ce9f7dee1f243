/*
 * Holds what canvas graphics share: converting and clipping through UiDrawState, the colour that
 * reaches the screen, and the hit test. Setters go through Change, which marks the canvas by way
 * of the RectTransform, while AddDrawInputs records the same fields for comparison. Drawing and
 * hit testing read one UiDrawState, so clip and mask limit both alike.
 */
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
    // Both corners are converted and the rectangle is rebuilt from them, giving world units
    // instead of pixels.
    return Rect::MinMax(canvas->CanvasToWorld(r.min()), canvas->CanvasToWorld(r.max()));
}

float UiDrawState::outputScale() const { return canvas && canvas->IsScreenSpace() ? canvas->ScaleFactor() : 1.0f; }

bool UiDrawState::Visible(Vector2 p, bool outsideMask) const {
    if (clip && !clip->Contains(p)) return false;
    // A point is hidden when its side of the ellipse is not the one drawn: inside with outsideMask
    // set, or outside without it.
    if (ellipseMask && ellipseMask->EllipseContains(p) == outsideMask) return false;
    return true;
}

void UiDrawState::Decorate(UiDrawCommand& command, bool outsideMask) const {
    if (clip) {
        // Clip and mask are kept in canvas units and converted only here, to match the command's
        // own rectangle.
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
    // Group alpha scales only the alpha channel: 0.5 in the colour, 1 in the tint and 0.5 from
    // groups give 0.25.
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * state.alpha};
}

void Graphic::SetColor(Color c) { Change(_color, c); }
void Graphic::SetRaycastTarget(bool value) { Change(_raycastTarget, value); }
void Graphic::SetDrawOutsideMask(bool value) { Change(_drawOutsideMask, value); }
void Graphic::SetTint(Color t) { Change(_tint, t); }

void Graphic::MarkCanvasChanged() const {
    if (RectTransform* rt = rectTransform()) rt->MarkCanvasChanged();
}

RectTransform* Graphic::rectTransform() const {
    // Asked for at every draw and hit test; looked up again only once the hierarchy has changed.
    if (_rectVersion != HierarchyVersion::Current()) {
        // A null result is kept as well, until the version changes.
        _rect = GetComponent<RectTransform>();
        _rectVersion = HierarchyVersion::Current();
    }
    return _rect;
}

void Graphic::AddDrawInputs(UiDrawInputs& inputs) const {
    const float colors[] = {_color.r, _color.g, _color.b, _color.a, _tint.r, _tint.g, _tint.b, _tint.a};
    inputs.Add(colors);
    // One bit for each flag: enabled with raycastTarget and without drawOutsideMask gives 3.
    inputs.Add(static_cast<unsigned>(enabled()) | static_cast<unsigned>(_raycastTarget) << 1 |
               static_cast<unsigned>(_drawOutsideMask) << 2);
}

bool Graphic::Raycast(Vector2 p, const UiDrawState& state) const {
    RectTransform* rt = rectTransform();
    if (!rt || !_raycastTarget || !state.blocksRaycasts) return false;
    return rt->CanvasRect().Contains(p) && state.Visible(p, _drawOutsideMask);
}

void Graphic::Reflect(TypeRegistry& registry) {
    registry.Add<Graphic, Behaviour>("Graphic")
        .Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Field("drawOutsideMask", &Graphic::_drawOutsideMask)
        .Method("SetColor", &Graphic::SetColor)
        .Method("SetAlpha", &Graphic::SetAlpha)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

} // namespace engine
