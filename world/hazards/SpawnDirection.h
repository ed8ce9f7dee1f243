#pragma once

#include "engine/math/Vector2.h"

// Which way a statue or spawner throws what it spawns.
enum class SpawnDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// The unit push along a spawn direction.
constexpr engine::Vector2 SpawnVector(SpawnDirection direction) {
    switch (direction) {
    case SpawnDirection::Up:
        return engine::Vector2::up();
    case SpawnDirection::Down:
        return engine::Vector2::down();
    case SpawnDirection::Left:
        return engine::Vector2::left();
    case SpawnDirection::Right:
        break;
    }
    return engine::Vector2::right();
}
