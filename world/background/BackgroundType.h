#pragma once

// The sets of background layers a level switches between.
enum class BackgroundType { external = 0, cave = 1, credits = 2 };
