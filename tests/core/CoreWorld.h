#pragma once

#include "engine/testing/Harness.h"
#include "interface/GameTypes.h"

// A headless world with every game type registered and the game's own content.
inline engine::testing::HarnessOptions CoreWorld() {
    engine::testing::HarnessOptions options;
    options.contentRoot = PLATFORMER_CONTENT_DIR;
    options.registerTypes = RegisterGameTypes;
    return options;
}
