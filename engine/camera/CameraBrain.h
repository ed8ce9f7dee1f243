#pragma once

#include "engine/EngineModule.h"

#include <cstdint>
#include <vector>

namespace engine {

class FollowCamera;

// Chooses the live follow camera each frame and drives the main camera from it.
class CameraBrain final : public EngineModule {
public:
    void Register(FollowCamera& camera);
    void Unregister(FollowCamera& camera);
    std::uint64_t NextSequence() { return ++_sequence; }

    // Highest priority; among equals the one enabled last. Null when none is enabled.
    FollowCamera* liveCamera() const;

    void UpdateCamera(Runtime& runtime) override;

private:
    std::vector<FollowCamera*> _cameras;
    std::uint64_t _sequence = 0;
};

} // namespace engine
