#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class Transform;
class TypeRegistry;
} // namespace engine
class GameEvent;

// The intro's camera travel: at a constant speed to its end point, with events as it passes two
// points along the way and when it arrives.
class IntroController : public engine::Behaviour {
public:
    static constexpr float kStartSequenceX = 1500.0f;
    static constexpr float kEnemiesSequenceX = 2650.0f;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> camEndPoint;
    float speed = 5.0f;
    float endRange = 5.0f;
    GameEvent* IntroStartEvent = nullptr;
    GameEvent* IntroEndEvent = nullptr;
    GameEvent* IntroEnemiesSequenceEvent = nullptr;
    GameEvent* IntroEnemiesExitEvent = nullptr;
    GameEvent* TriggerSkipIntroEvent = nullptr;
    engine::Event<> IntroInitializedEvent;

    void Awake() override;
    void Update() override;

    void StartGameIntro();
    void StartExitEnemiesSequence(float amount);

    bool moving() const { return _moveCamera; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Routine ExitEnemiesAfter(float amount);

    bool _moveCamera = false;
    engine::Vector3 _currentTarget;
    float _distance = 0.0f;
    bool _enemiesSequence = false;
    bool _startIntroSequence = false;
};
