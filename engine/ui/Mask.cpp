/*
 * Registers the two clipping components by name; Mask exposes its shape and graphic flag, while
 * RectMask2D has no fields.
 */
#include "engine/ui/Mask.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void RectMask2D::Reflect(TypeRegistry& registry) { registry.Add<RectMask2D, Behaviour>("RectMask2D"); }

void Mask::Reflect(TypeRegistry& registry) {
    registry.Add<Mask, Behaviour>("Mask").Field("shape", &Mask::shape).Field("showMaskGraphic", &Mask::showMaskGraphic);
}

} // namespace engine
