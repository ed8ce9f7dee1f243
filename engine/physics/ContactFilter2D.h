#pragma once

#include "engine/physics/LayerMask.h"

namespace engine {

// Which colliders a query or contact listing keeps.
struct ContactFilter2D {
    bool useTriggers = false;
    bool useLayerMask = false;
    LayerMask layerMask{-1};

    static ContactFilter2D NoFilter() { return {true, false, LayerMask{-1}}; }
    ContactFilter2D& SetLayerMask(LayerMask mask) {
        layerMask = mask;
        useLayerMask = true;
        return *this;
    }
};

} // namespace engine
