/*
 * Turns enum values into member names, with one colour table behind both chests and keys.
 */
#include "core/data/LevelObjectEnums.h"

#include <iterator>

namespace {
// Indexed by enum value, so the order must match both ChestColor and KeyColor: purple is 2 in each
// and finds the third entry.
const char* const kColorNames[] = {"gold", "blue", "purple", "red", "green"};

const char* ColorName(int value) {
    return value >= 0 && value < static_cast<int>(std::size(kColorNames)) ? kColorNames[value] : "";
}
} // namespace

const char* NameOf(BulletCollisionLayer layer) {
    switch (layer) {
    case BulletCollisionLayer::Fluids:
        return "Fluids";
    case BulletCollisionLayer::Fireballs:
        return "Fireballs";
    }
    // Reached by a number cast from outside the enum, such as 2.
    return "";
}

const char* NameOf(ChestColor color) { return ColorName(static_cast<int>(color)); }

const char* NameOf(KeyColor color) { return ColorName(static_cast<int>(color)); }
