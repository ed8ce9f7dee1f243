/*
 * Builds the layouts from the same Fields() tables that encode and decode the records, so a field
 * added to a table appears here too.
 */
#include "core/saves/SaveRecordLayouts.h"

#include "core/saves/ControlOptionsData.h"
#include "core/saves/GameData.h"
#include "core/saves/GameOptionsData.h"
#include "core/saves/SaveRecordCodec.h"
#include "core/saves/ShopData.h"
#include "core/saves/SoundOptionsData.h"

const std::vector<engine::NrbfClassLayout>& SaveRecordLayouts() {
    // Built once, on the first call, and shared by later callers.
    static const std::vector<engine::NrbfClassLayout> layouts = {
        SaveRecordCodec::Layout<GameData>(), SaveRecordCodec::Layout<ShopData>(),
        SaveRecordCodec::Layout<GameOptionsData>(), SaveRecordCodec::Layout<ControlOptionsData>(),
        SaveRecordCodec::Layout<SoundOptionsData>()};
    return layouts;
}
