#pragma once

#include "core/data/LevelObjectEnums.h"
#include "engine/asset/Asset.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class TypeRegistry;
} // namespace engine

// Identity and run-time state of chests, keys, children, switches and banners. Assets live for
// the whole run here, so the values written into them survive scene changes.

// The look of a chest: its closed sprite and the opening frames (the last one is the open chest).
class ChestConfigDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    ::ChestColor ChestColor = ::ChestColor::gold;
    engine::Sprite* StaticSprite = nullptr;
    std::vector<engine::Sprite*> AnimationSprites;
};

// One chest: its name in the level's chest list; Opened is set when it opens.
class ChestDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    std::string ChestName;
    bool Opened = false;
};

// The look of a key pickup: its colour name, the colour of its light, its frames.
class KeyConfigDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    ::KeyColor KeyColor = ::KeyColor::gold;
    engine::Color LightColor{0, 0, 0, 0};
    std::vector<engine::Sprite*> AnimationSprites;
};

// One rescued child: its name in the level's rescued list and its HUD icon.
class NPCDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    std::string NPCName;
    engine::Sprite* NPCIcon = nullptr;
    bool Rescued = false;
};

// The saved state "on" or "off" of a switch that keeps its state; empty until the switch starts.
class SwitchDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    std::string State;
};

// The text the dialogue banner types out.
class BannerDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    std::string message;
};

class KeyDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    std::string KeyName;
    bool Collected = false;
};

class CollectedDataSO : public engine::DataAsset {
public:
    static void Reflect(engine::TypeRegistry& registry);

    bool Collected = false;
};
