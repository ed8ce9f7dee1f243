/*
 * Registers a canvas with the UiModule while it is enabled and converts between canvas units,
 * screen pixels and world units. The screen conversions rest on ScaleFactor, which is recomputed
 * at each call from the current fields and screen size, so no cached scale can go stale.
 * World-space canvases have a scale factor of 1 and get their size and place from the Transform in
 * CanvasToWorld.
 */
#include "engine/ui/Canvas.h"

#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiModule.h"

#include <cmath>

namespace engine {

void Canvas::OnEnable() {
    if (UiModule* ui = runtime().GetModule<UiModule>()) ui->Register(*this);
}

void Canvas::OnDisable() {
    if (UiModule* ui = runtime().GetModule<UiModule>()) ui->Unregister(*this);
}

Vector2 Canvas::ReferenceResolution() const {
    // One side at zero or below is enough to fall back to the project's resolution.
    if (referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) return referenceResolution;
    return runtime().project.referenceResolution;
}

Vector2 Canvas::ScreenSize() const {
    if (UiModule* ui = runtime().GetModule<UiModule>()) return ui->screenSize();
    // Without a UI module the screen counts as the reference size, which makes the
    // ScaleWithScreenSize factor 1.
    return ReferenceResolution();
}

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const Vector2 screen = ScreenSize();
    const Vector2 reference = ReferenceResolution();
    // Keeps zero sizes out of the logarithms and the result above zero, since RootRect and
    // ScreenToCanvas divide by it.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Blending logarithms lets opposite ratios cancel: a screen twice as wide and half as tall as
    // the reference gives 1 and -1, so a match of 0.5 yields scale 1, where averaging the ratios
    // would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

Rect Canvas::RootRect() const {
    const Vector2 screen = ScreenSize();
    const float scale = ScaleFactor();
    return {0.0f, 0.0f, screen.x / scale, screen.y / scale};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    const float scale = ScaleFactor();
    return {screen.x / scale, screen.y / scale};
}

Vector2 Canvas::CanvasToScreen(Vector2 p) const {
    const float scale = ScaleFactor();
    return {p.x * scale, p.y * scale};
}

Rect Canvas::CanvasToScreen(const Rect& r) const {
    const float scale = ScaleFactor();
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

Rect Canvas::CanvasToPixels(const Rect& r) const {
    const float scale = ScaleFactor();
    // Flips y by measuring the rectangle's top edge down from the top of the screen: at height
    // 1080 and scale 2, y 10 with height 50 gives 1080 - 120 = 960.
    return {r.x * scale, ScreenSize().y - r.yMax() * scale, r.width * scale, r.height * scale};
}

Vector2 Canvas::CanvasToWorld(Vector2 p) const {
    const Vector3 world = transform().TransformPoint({p.x, p.y, 0.0f});
    return {world.x, world.y};
}

// Both zero takes the project's; anything else must be a real size, since canvas units divide by it.
std::string Canvas::CheckLoaded() const {
    const Vector2 size = referenceResolution;
    if (size.x == 0.0f && size.y == 0.0f) return {};
    // An empty string means accepted. A half-set size such as [1920, 0] is reported here, although
    // ReferenceResolution would fall back for it.
    if (size.x >= 1.0f && size.y >= 1.0f && size.x <= 8192.0f && size.y <= 8192.0f) return {};
    return "referenceResolution is [0, 0] (the project's) or 1 to 8192 pixels a side";
}

void Canvas::Reflect(TypeRegistry& registry) {
    registry.Add<Canvas, Behaviour>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

} // namespace engine
