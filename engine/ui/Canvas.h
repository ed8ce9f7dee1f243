#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiCanvasWatch.h"
#include "engine/ui/UiDrawInputs.h"

namespace engine {

class TypeRegistry;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a user-interface tree. A screen-space canvas covers the screen in canvas units
// scaled from a reference resolution; a world-space one (health bars) sits in the world at its
// Transform, one canvas unit being one world unit times the Transform's scale.
class Canvas final : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);
    std::string CheckLoaded() const override;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // Zero takes the project's reference resolution.
    Vector2 referenceResolution;
    // 0 follows the width, 1 the height, in between a logarithmic blend of both.
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f; // for ConstantPixelSize
    int sortingOrder = 0;

    bool IsScreenSpace() const { return renderMode == CanvasRenderMode::ScreenSpaceOverlay; }
    // Canvas units per screen pixel is 1 / this.
    float ScaleFactor() const;
    Vector2 ReferenceResolution() const;
    Vector2 ScreenSize() const;
    // The area of a screen-space canvas in canvas units, from (0, 0).
    Rect RootRect() const;

    // Screen points are pixels from the bottom-left corner, as the cameras and the input layer
    // give them.
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Rect CanvasToScreen(const Rect& canvasRect) const;
    // To the renderer's target pixels, y down: the result's (x, y) is its top-left corner.
    Rect CanvasToPixels(const Rect& canvasRect) const;
    // For world-space canvases: canvas units to world units.
    Vector2 CanvasToWorld(Vector2 canvasPoint) const;

    void OnEnable() override;
    void OnDisable() override;

    // Something it draws changed through a setter (a rectangle, a graphic's field, a graphic
    // enabled or disabled): the next frame looks at its objects again.
    void MarkChanged() { _changed = true; }

private:
    friend class UiModule;
    int _uiSlot = -1; // place in the module's list while enabled
    // What its draw list was last built from, and whether that build gave it a list.
    UiDrawInputs _drawInputs;
    bool _drawListed = false;
    bool _changed = true;
    UiCanvasWatch _watch;
};

} // namespace engine
