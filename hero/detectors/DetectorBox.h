#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
class Collider2D;
}

using DetectorBuffer = std::array<engine::Ref<engine::Collider2D>, 1>;

// The centre of the collider's bounds; the hero's box tests are placed from it.
engine::Vector2 BoundsCentre(const engine::Collider2D* collider);

// The first collider of `mask` overlapping the box (centre, size), written into the buffer.
engine::Collider2D* OverlapFirst(engine::Vector2 centre, engine::Vector2 size, engine::LayerMask mask,
                                 DetectorBuffer& buffer);
