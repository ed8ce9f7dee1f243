#pragma once

// Enumerations of the level-object and projectile assets, stored in asset files as their values.

enum class BulletType { Bullet = 0, HomingMissle = 1 };

// The physics layer a projectile is put on at start: the layer of the member's name.
enum class BulletCollisionLayer { Fluids = 0, Fireballs = 1 };

enum class CollapseType { Freefall = 0, Ranged = 1, Manual = 2 };

enum class CollapseCollisionType { Retract = 0, Destroy = 1 };

enum class CollectibleType { Weapon = 0, Key = 1, Gem = 2, Coin = 3, Health = 4 };

// A chest opens when a key of the same member name is carried.
enum class ChestColor { gold = 0, blue = 1, purple = 2, red = 3, green = 4 };

// The member name is what a key pickup adds to the level's collected keys.
enum class KeyColor { gold = 0, blue = 1, purple = 2, red = 3, green = 4 };

enum class SpawnObjectDirection { up = 0, down = 1, left = 2, right = 3 };

// Member names as stored and compared ("" for a value outside the enum).
const char* NameOf(BulletCollisionLayer layer);
const char* NameOf(ChestColor color);
const char* NameOf(KeyColor color);
