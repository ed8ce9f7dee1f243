/*
 * Counts frame time up to a randomly drawn interval, then takes one object from the shared pool
 * and places it. Update owns the timing and SpawnBubble the placing. A spawn that cannot happen is
 * skipped quietly, and the wait starts over with a new interval either way.
 */
#include "world/background/BubblesController.h"

#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

void BubblesController::Start() { _spawnInterval = engine::Random::Range(minSpawnInterval, maxSpawnInterval); }

void BubblesController::Update() {
    _timer += engine::Time::deltaTime();
    if (_timer < _spawnInterval) return;
    SpawnBubble();
    _spawnInterval = engine::Random::Range(minSpawnInterval, maxSpawnInterval);
    // Time beyond the interval is dropped: a timer of 0.52 against an interval of 0.5 restarts at
    // 0, not 0.02.
    _timer = 0.0f;
}

void BubblesController::SpawnBubble() {
    // Checked before the pool is asked, so no bubble is taken out and then left unplaced.
    if (!startSpawnPoint || !endSpawnPoint) return;
    _randomX =
        engine::Random::Range(startSpawnPoint->transform().position().x, endSpawnPoint->transform().position().x);
    _randomScale = engine::Random::Range(minScale, maxScale);
    Pool* pool = Pool::singleton.Get();
    engine::GameObject* bubble = pool ? pool->Get(bubblePrefabTag) : nullptr;
    if (!bubble) return;
    // The markers give only the x range; the height is this object's own.
    _bubblePosVector = {_randomX, transform().position().y};
    _bubbleScaleVector = {_randomScale, _randomScale, _randomScale};
    // The parent is set first, so that the scale below is relative to this object and the world
    // position is set last, under the final parent.
    bubble->transform().SetParent(&transform());
    bubble->transform().SetLocalScale(_bubbleScaleVector);
    bubble->transform().SetPosition({_bubblePosVector.x, _bubblePosVector.y, 0.0f});
}

void BubblesController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BubblesController, engine::Behaviour>("BubblesController")
        .Field("bubblePrefabTag", &BubblesController::bubblePrefabTag)
        .Field("minSpawnInterval", &BubblesController::minSpawnInterval)
        .Field("maxSpawnInterval", &BubblesController::maxSpawnInterval)
        .Field("startSpawnPoint", &BubblesController::startSpawnPoint)
        .Field("endSpawnPoint", &BubblesController::endSpawnPoint)
        .Field("minScale", &BubblesController::minScale)
        .Field("maxScale", &BubblesController::maxScale);
}
