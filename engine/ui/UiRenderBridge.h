#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Runtime;
class UiModule;

// Hooks the user interface into the render module: an overlay pass over every camera's picture
// draws the world-space canvases through the main camera and the screen-space ones on top, and
// sprites are drawn from the render module's pictures. Does nothing without a render module.
struct UiRenderBridge {
    // Drawn above the world, below passes with a higher order (fades to black).
    static constexpr int OverlayOrder = 0;
    // Returns the overlay's id, or 0 when there is no render module.
    static int Attach(Runtime& runtime, UiModule& ui);
    // The render target's size in pixels, or the project's reference resolution without one.
    static Vector2 TargetSize(const Runtime& runtime);
};

} // namespace engine
