#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class TypeRegistry;
}

// Lets pooled bubbles go at random places between two markers, at random sizes and intervals.
// The bubble's own behaviour (rising, going back to the pool) belongs to its template.
class BubblesController : public engine::Behaviour {
public:
    std::string bubblePrefabTag;
    float minSpawnInterval = 0.5f;
    float maxSpawnInterval = 1.0f;
    engine::Ref<engine::GameObject> startSpawnPoint;
    engine::Ref<engine::GameObject> endSpawnPoint;
    float minScale = 0.2f;
    float maxScale = 1.0f;

    void Start() override;
    void Update() override;

    float spawnInterval() const { return _spawnInterval; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SpawnBubble();

    float _timer = 0.0f;
    engine::Vector2 _bubblePosVector;
    engine::Vector3 _bubbleScaleVector;
    float _spawnInterval = 0.0f;
    float _randomX = 0.0f;
    float _randomScale = 0.0f;
};
