#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine
class Agent;
class GameEvent;
class MusicPlayer;

// Places the hero at the start of the final run and plays the ending track; the track's end, or a
// skip, is told once.
class GameEndingController : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "GameEndingController";

    engine::Ref<Agent> player;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Transform> RunStartingPoint;
    GameEvent* TriggerSkipEndingEvent = nullptr;
    GameEvent* EndingMusicEndedEvent = nullptr;
    GameEvent* EndingSkippedEvent = nullptr;
    engine::Ref<MusicPlayer> _musicPlayer;

    void Start() override;
    void OnDestroy() override;
    void StartGameEndingController();
    void SkipEnding();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void TrackEnded();
    void Unsubscribe();

    bool _subscribed = false;
};
