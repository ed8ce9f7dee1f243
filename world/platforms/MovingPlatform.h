#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine

// Shuttles between where it stood at creation and its end point.
class MovingPlatform : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> endPoint;
    float speed = 0.0f;
    bool movingToEnd = true;

    engine::Vector3 startPosition() const { return _startPosition; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Vector3 _startPosition;
};
