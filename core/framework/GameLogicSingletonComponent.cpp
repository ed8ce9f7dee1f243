#include "core/framework/GameLogicSingletonComponent.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

#include <algorithm>

engine::Ref<GameLogicSingletonComponent> GameLogicSingletonComponent::singleton;

void GameLogicSingletonComponent::Awake() { singleton = this; }

void GameLogicSingletonComponent::RegisterUpdateableObject(IUpdateable* obj) {
    if (!obj) return;
    if (auto found = _places.find(obj); found != _places.end()) {
        if (_liveness[found->second] == obj) return;
        // A gone object's place, now held by a new one at the same address.
        _updateableObjects[found->second] = nullptr;
        _liveness[found->second].Reset();
        _places.erase(found);
    }
    _places.emplace(obj, _updateableObjects.size());
    _updateableObjects.push_back(obj);
    _liveness.emplace_back(obj);
}

void GameLogicSingletonComponent::DeregisterUpdateableObject(IUpdateable* obj) {
    auto found = _places.find(obj);
    if (found == _places.end()) return;
    // A hole keeps the others' places; the next tick closes it.
    _updateableObjects[found->second] = nullptr;
    _liveness[found->second].Reset();
    _places.erase(found);
}

void GameLogicSingletonComponent::DropGone() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _liveness.size(); ++i) {
        IUpdateable* obj = _updateableObjects[i];
        if (!obj) continue; // taken off
        if (!_liveness[i]) {
            _places.erase(obj); // gone without taking itself off
            continue;
        }
        if (kept != i) {
            _updateableObjects[kept] = obj;
            _liveness[kept] = std::move(_liveness[i]);
            _places[obj] = kept;
        }
        ++kept;
    }
    _updateableObjects.resize(kept);
    _liveness.resize(kept);
}

void GameLogicSingletonComponent::Update() {
    // An object destroyed without deregistering is dropped before the tick, never called.
    DropGone();
    const float frameTime = engine::Time::deltaTime();
    // The count is re-read each step: an object registered during the tick runs this frame.
    for (std::size_t index = 0; index < _updateableObjects.size(); ++index) {
        if (_liveness[index]) _updateableObjects[index]->OnUpdate(frameTime);
    }
}

void GameLogicSingletonComponent::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GameLogicSingletonComponent, engine::Behaviour>("GameLogicSingletonComponent");
}
