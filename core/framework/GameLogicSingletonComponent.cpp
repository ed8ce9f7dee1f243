#include "core/framework/GameLogicSingletonComponent.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <algorithm>

engine::Ref<GameLogicSingletonComponent> GameLogicSingletonComponent::singleton;

void GameLogicSingletonComponent::Awake() { singleton = this; }

void GameLogicSingletonComponent::RegisterUpdateableObject(IUpdateable* obj) {
    if (!obj || std::find(_updateableObjects.begin(), _updateableObjects.end(), obj) != _updateableObjects.end())
        return;
    _updateableObjects.push_back(obj);
    _liveness.emplace_back(obj);
}

void GameLogicSingletonComponent::DeregisterUpdateableObject(IUpdateable* obj) {
    auto it = std::find(_updateableObjects.begin(), _updateableObjects.end(), obj);
    if (it == _updateableObjects.end()) return;
    auto index = it - _updateableObjects.begin();
    _updateableObjects.erase(it);
    _liveness.erase(_liveness.begin() + index);
}

void GameLogicSingletonComponent::Update() {
    // An object destroyed without deregistering is dropped before the tick, never called.
    for (std::size_t i = _liveness.size(); i-- > 0;) {
        if (!_liveness[i]) {
            _updateableObjects.erase(_updateableObjects.begin() + static_cast<std::ptrdiff_t>(i));
            _liveness.erase(_liveness.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const float frameTime = engine::Time::deltaTime();
    // The count is re-read each step: an object registered during the tick runs this frame.
    for (std::size_t index = 0; index < _updateableObjects.size(); ++index) {
        if (_liveness[index]) _updateableObjects[index]->OnUpdate(frameTime);
    }
}

void GameLogicSingletonComponent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GameLogicSingletonComponent, engine::Behaviour>("GameLogicSingletonComponent");
}
