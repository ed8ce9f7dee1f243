#pragma once

#include "core/interfaces/IBreakable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "world/breakables/EnvironmentType.h"

namespace engine {
class Animator;
class BoxCollider2D;
class TypeRegistry;
} // namespace engine

// A platform that crumbles a while after the hero steps on it and then rebuilds itself. Its
// animator's clips end each look; state behaviours on them move the cycle on.
class BreakablePlatform : public engine::Behaviour, public IBreakable {
public:
    EnvironmentType environmentType = EnvironmentType::Regular;
    float breakTime = 2.0f;
    float respawnTime = 2.0f;

    void BreakObject() override;
    void CollapsePlatform();
    void RespawnPlatform();
    void ReactivatePlatform();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    // The look's "AnimState": Regular counts from 0, Snow from 4; a Swamp platform keeps its look.
    void Look(int regular);
    void Collapse();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::BoxCollider2D> _box2d;
    bool _collapse = false;
    bool _rebuild = false;
    float _timer = 0.0f;
};
