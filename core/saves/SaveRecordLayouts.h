#pragma once

#include "engine/serialization/NrbfClassLayout.h"

#include <vector>

// The five save records' layouts, field by field in declaration order, as SaveRecordCodec writes
// them: GameData, ShopData, GameOptionsData, ControlOptionsData, SoundOptionsData. A dump names its
// class and fields but not their types, so building a file from a dump needs these.
const std::vector<engine::NrbfClassLayout>& SaveRecordLayouts();
