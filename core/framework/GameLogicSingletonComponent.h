#pragma once

#include "core/framework/IUpdateable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <unordered_map>
#include <vector>

namespace engine {
class TypeRegistry;
}

// The update registry of a scene: ticks every registered IUpdateable once per frame, in
// registration order, with the scaled frame time (0 while paused).
class GameLogicSingletonComponent : public engine::Behaviour {
public:
    // The registry in use; reads none once its scene is gone.
    static engine::Ref<GameLogicSingletonComponent> singleton;

    void RegisterUpdateableObject(IUpdateable* obj);
    void DeregisterUpdateableObject(IUpdateable* obj);
    std::size_t Count() const { return _places.size(); }

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void DropGone();

    std::vector<IUpdateable*> _updateableObjects;                // null where one was taken off
    std::vector<engine::Ref<IUpdateable>> _liveness;             // parallel to the list: reads null once gone
    std::unordered_map<const IUpdateable*, std::size_t> _places; // where each is in the list
};
