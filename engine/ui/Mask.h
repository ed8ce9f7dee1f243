#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

enum class MaskShape { Rectangle, Ellipse };

// Children are drawn and hit only inside the object's rectangle, or inside the ellipse inscribed
// in it. A graphic with `drawOutsideMask` is drawn only where the ellipse is not, which makes the
// closing-circle transition: a full-screen cover with a round hole.
class Mask final : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    MaskShape shape = MaskShape::Rectangle;
    bool showMaskGraphic = true;
};

// A rectangular clip of the children to this object's rectangle (scroll viewports).
class RectMask2D final : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);
};

} // namespace engine
