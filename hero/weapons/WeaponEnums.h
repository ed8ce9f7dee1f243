#pragma once

// Stored as numbers in the weapon assets.
enum class WeaponType { Melee = 0, Ranged = 1, Weapon = 2 };
enum class WeaponStatus { Base = 0, Primary = 1, Secondary = 2 };
enum class WeaponRangedAttackType { Single = 0, Spread = 1 };
