#pragma once

#include "core/values/References.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

// The save bridge of the sound options record; the sound settings call SaveData.
class SoundOptionsController : public engine::Behaviour {
public:
    BoolReference musicEnabledRef;
    BoolReference soundEffectsEnabledRef;
    FloatReference audioVolumeLevelRef;
    FloatReference sfxVolumeLevelRef;

    void SaveData();

    static void Reflect(engine::TypeRegistry& registry);
};
