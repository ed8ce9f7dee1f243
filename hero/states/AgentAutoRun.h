#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Rigidbody2D;
class TypeRegistry;
} // namespace engine

class Agent;

// Receives the level-end triggers wired in the scene: starts the run on its own (at once on the
// ground, else on landing), can force a run speed, and ends the run in the final pose.
class AgentAutoRun : public engine::Behaviour {
public:
    float autoRunSpeed = 80.0f;

    void AutoRun(bool value);
    void EndingAutoRun(float speed);
    void EndingAutoRunCompleted();
    bool forcedRun() const { return _autoRun; }

    void Awake() override;
    void Update() override;
    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::Rigidbody2D> _rb2d;
    engine::Ref<Agent> _agent;
    engine::Vector2 _currentSpeed;
    bool _autoRun = false;
    engine::Vector2 _runSpeed;
};
