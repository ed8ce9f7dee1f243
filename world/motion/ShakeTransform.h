#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine

// A timed jitter of the position (or the scale) of its shake objects, or of its own object, with
// optional pooled debris; gates, rotating platforms, collapsing blocks and jump pads start it.
class ShakeTransform : public engine::Behaviour {
public:
    bool shakeScale = false;
    float time = 1.0f;
    float distance = 0.1f;
    float delayBetweenShakes = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> shakeObjects;
    bool externalEventCall = false;
    bool useMultiplePoints = false;
    std::string shakeParticlesDebrisPrefabName;
    std::vector<engine::Ref<engine::GameObject>> particlePoints;
    bool delayParticles = false;
    int delayStartTime = 0;
    int delayEndTime = 2;
    engine::Event<> OnShakeEvent;

    void StartShake();
    // The objects stay where the last step put them.
    void StopShake();
    bool IsShaking() const { return _shaking; }

    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    struct PendingDebris {
        engine::Vector3 at;
        double due; // game time
    };
    // One jitter of the shake, or the end of it once its time is up.
    void ShakeStep();
    void RenderDebris();
    void PlaceDebris(engine::Vector3 at);
    engine::Vector3 Read(engine::GameObject& object) const;
    void Write(engine::GameObject& object, engine::Vector3 value) const;
    engine::Vector3 RandomInsideUnitSphere() const;

    // One start per shaken object, so each goes back to its own place.
    std::vector<engine::Vector3> _startPos;
    // Debris waiting for its delay, with room for every particle point kept from the start: a shake
    // started again and again allocates nothing.
    std::vector<PendingDebris> _pendingDebris;
    float _timer = 0.0f;
    double _nextStepAt = 0.0; // game time of the next jitter when they are spaced out
    bool _shaking = false;
};
