#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

// Wakes a row of stomping blocks one after another; a call while the row runs is ignored.
class StompController : public engine::Behaviour {
public:
    float spawnTime = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> stompObjects;

    void PerformStomp();
    bool isPlaying() const { return _isPlaying; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine Stomp();

    int _stompIndex = 0;
    bool _isPlaying = false;
};
