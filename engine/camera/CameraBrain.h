#pragma once

#include "engine/EngineModule.h"
#include "engine/object/LiveList.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class FollowCamera;

// Keeps the enabled cameras and follow cameras; chooses the live follow camera each frame and drives
// the main camera from it.
class CameraBrain final : public EngineModule {
public:
    void Register(FollowCamera& camera);
    void Unregister(FollowCamera& camera);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    // Enabled cameras, in the order they were enabled; the render module draws through them.
    const std::vector<Camera*>& cameras() const { return _views.Items(); }
    // The first enabled camera on an active object tagged "MainCamera".
    Camera* mainCamera() const;
    std::uint64_t NextSequence() { return ++_sequence; }

    // Highest priority; among equals the one enabled last. Null when none is enabled.
    FollowCamera* liveCamera() const;

    void UpdateCamera(Runtime& runtime) override;

private:
    std::vector<FollowCamera*> _cameras;
    mutable LiveList<Camera> _views;
    mutable Camera* _mainCamera = nullptr; // found again when a camera comes or goes
    mutable bool _mainCameraKnown = false;
    std::uint64_t _sequence = 0;
};

} // namespace engine
