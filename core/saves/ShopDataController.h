#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace engine {
class TypeRegistry;
}

// The save bridge of the shop record.
class ShopDataController : public engine::Behaviour {
public:
    // Raised after the shop file was written (not when writing failed).
    engine::Event<> OnChanged;
    ListReference itemsPurchasedRef;
    ListReference multiItemsPurchasedRef;
    IntReference coinsCollectedRef;
    IntReference greenGemsCollectedRef;
    IntReference blueGemsCollectedRef;
    IntReference purpleGemsCollectedRef;

    void SaveData();
    // SaveData for callers that report the outcome: false when the file could not be written.
    bool WriteShopData();

    static void Reflect(engine::TypeRegistry& registry);
};
