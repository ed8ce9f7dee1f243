#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// The save bridge of the game options record; SaveData is bound to the settings screens' save
// events in the scene.
class GameOptionsController : public engine::Behaviour {
public:
    StringReference gameDifficultyRef;
    StringReference cameraSizeRef;
    IntReference framesPerSecond;
    StringReference battleQuotesStateRef;
    BoolReference weaponAutoPickupRef;

    void SaveData();

    static void Reflect(engine::TypeRegistry& registry);
};
