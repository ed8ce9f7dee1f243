#pragma once

#include <box2d/box2d.h>

namespace engine {

// Box2D's overlap test, with both shapes moved so that the first one stands at the origin: far from
// it the rounding of world coordinates can leave a shape centred inside another a few micrometres
// "apart", which the test takes for no overlap.
inline bool ShapesOverlap(const b2Shape& a, int childA, b2Transform xfA, const b2Shape& b, int childB,
                          b2Transform xfB) {
    xfB.p -= xfA.p;
    xfA.p.SetZero();
    return b2TestOverlap(&a, childA, &b, childB, xfA, xfB);
}

} // namespace engine
