#pragma once

// Which way a statue or spawner throws what it spawns.
enum class SpawnDirection { Up = 0, Down = 1, Left = 2, Right = 3 };
