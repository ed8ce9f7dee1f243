#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}
class LazerZap;

// A row of laser beams fired one after another, from the left or from the right.
class LazerController : public engine::Behaviour {
public:
    std::vector<engine::Ref<LazerZap>> lazerZaps;
    float zapTimer = 1.0f;
    engine::Event<> OnZapsCompleted;

    // "left" or "right"; ignored while a run is under way, so two runs never share the counters.
    void PerformZaps(const std::string& spawnPoint);
    void StopZapSequence();
    // Counts a finished beam; the last one completes the run.
    void TrackZap();

    bool running() const { return _running; }

    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine ZapFromLeft();
    engine::Routine ZapFromRight();
    void Activate(int index);

    int _currentZap = 0;
    int _totalZaps = 0;
    int _zapCounter = 0;
    bool _running = false;
};
