#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine
class GameEvent;
class MusicPlayer;

// Puts the camera where the credits are watched and starts their track.
class CreditsController : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "CreditsController";

    engine::Ref<engine::Transform> mainCamera;
    engine::Ref<engine::Transform> cameraStartPoint;
    GameEvent* CreditsStartedEvent = nullptr;
    engine::Ref<MusicPlayer> _musicPlayer;

    void Start() override;
    void StartCreditsController();

    static void Reflect(engine::TypeRegistry& registry);
};
