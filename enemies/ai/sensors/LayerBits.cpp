/*
 * Builds a layer mask by setting one bit per name, so layers 3 and 5 give 8 + 32 = 40.
 */
#include "enemies/ai/sensors/LayerBits.h"

#include "engine/physics/LayerMask.h"

int LayerBits(std::initializer_list<const std::string*> names) {
    unsigned bits = 0;
    for (const std::string* name : names) {
        int layer = engine::LayerMask::NameToLayer(*name);
        // The range check keeps the shift within the 32 bits of the mask.
        if (layer >= 0 && layer < 32) bits |= 1u << layer;
    }
    return static_cast<int>(bits);
}
