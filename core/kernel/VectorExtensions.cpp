/*
 * Searches linearly for the closest 2D point within a limit, which tightens after each closer hit.
 */
#include "core/kernel/VectorExtensions.h"

#include <cmath>

namespace Kernel::Extensions {

int VectorExtensions::GetNearestVectorIndex(std::span<const engine::Vector2> vectors, engine::Vector2 position,
                                            float maxDistance) {
    int nearest = -1;
    float bound = maxDistance;
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        float distance = std::hypot(vectors[i].x - position.x, vectors[i].y - position.y);
        // The limit itself is excluded: with maxDistance 5, a vector offset by (3, 4) is passed
        // over.
        if (distance < bound) {
            bound = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

} // namespace Kernel::Extensions
