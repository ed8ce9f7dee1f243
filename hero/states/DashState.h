#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "hero/states/State.h"

#include <string>

namespace engine {
class AudioSource;
class GameObject;
class Transform;
} // namespace engine

class SimpleAudioEvent;
class StompDetector;

enum class DashType { Kinetic = 0, Smooth = 1 };

// A dash of a fixed distance straight ahead with gravity off, passing through enemies and
// hazards: at a constant speed (kinetic) or easing towards the target (smooth).
class DashState : public State {
public:
    engine::Ref<State> IdleState;
    engine::Ref<StompDetector> stompDetector;
    DashType dashType = DashType::Kinetic;
    float dashSpeed = 10.0f;
    engine::Ref<engine::AudioSource> audioSource;
    SimpleAudioEvent* dashAudioEvent = nullptr;
    std::string dashSmokePrefab;
    engine::Ref<engine::Transform> dashSmokePoint;
    engine::Ref<engine::GameObject> circleCollider;
    engine::Ref<engine::GameObject> forceField;
    float previousGravityScale = 0.0f;

    const char* TypeName() const override { return "DashState"; }
    void StateUpdate() override;
    // Starts the movement: the dash animation's action event, or the start frame.
    void PerformDash();

    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
    void HandleMovement(engine::Vector2) override {}
    void HandleDash() override {}
    void ExitState() override;

private:
    bool Blocked() const;
    void EndDash();
    void KineticStep();
    void SmoothStep();

    float _startTime = 0.0f;
    float _journeyLength = 0.0f;
    engine::Vector2 _newPosition;
    int _direction = 1;
    bool _performDash = false;
    bool _hasDashed = false;
    bool _listening = false;
};
