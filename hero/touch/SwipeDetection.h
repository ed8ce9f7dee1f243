#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <string>

class TouchManager;

namespace engine {
class TypeRegistry;
}

// A quick, straight touch stroke becomes "up", "down", "left" or "right".
class SwipeDetection : public engine::Behaviour {
public:
    float _minimumDistance = 0.2f; // world units
    float _maximumTime = 1.0f;     // seconds
    float _directionThreshold = 0.9f;
    engine::Ref<engine::GameObject> _trail;
    engine::Event<std::string> onSwipe;

    engine::Vector2 direction() const { return _direction; }

    void SwipeStart(engine::Vector2 position, float time);
    void SwipeEnd(engine::Vector2 position, float time);
    // The word of a stroke, or empty when it is too short, too slow or diagonal.
    std::string Detect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Unsubscribe();

    engine::Ref<TouchManager> _touchManager;
    engine::Vector2 _startPosition;
    float _startTime = 0.0f;
    engine::Vector2 _endPosition;
    float _endTime = 0.0f;
    bool _trailRunning = false;
    engine::Vector2 _direction;
};
