#pragma once

#include "core/saves/SaveField.h"

#include <vector>

class ShopDataController;

// The shop record ("/shop.data"): purchases and the four currencies. The three repurchase texts
// are part of the format but nothing sets them.
class ShopData {
public:
    SaveList itemsPurchased;
    SaveList multiItemsPurchased; // "<ShopID>_<n>" per repurchase
    int coinsCollected = 0;
    int greenGemsCollected = 0;
    int blueGemsCollected = 0;
    int purpleGemsCollected = 0;
    SaveText extraLifeRepurchases;
    SaveText extraKnifeAmmoRepurchases;
    SaveText extraFireAmmoRepurchases;

    ShopData() = default;
    explicit ShopData(const ShopDataController& data);

    static constexpr const char* kClassName = "ShopData";
    static const std::vector<SaveField<ShopData>>& Fields();
};
