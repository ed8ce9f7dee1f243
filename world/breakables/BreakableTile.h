/*
 * Declares a block that is hit through IHittable and configured through reflected public fields.
 * The data asset, score and text prefab are plain pointers that the block does not delete. The
 * private state is filled in by Start and then changed by hits.
 */
#pragma once

#include "core/interfaces/IHittable.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "world/breakables/EnvironmentType.h"

#include <string>

namespace engine {
class Prefab;
class SpriteRenderer;
class TypeRegistry;
} // namespace engine
class BreakableTileDataSO;
class IntVariable;

// One breakable block: shows damage, then explodes and scores.
class BreakableTile : public engine::Behaviour, public IHittable {
public:
    EnvironmentType environmentType = EnvironmentType::Regular;
    BreakableTileDataSO* breakableTileData = nullptr;
    IntVariable* gameScore = nullptr;
    engine::Prefab* dynamicTextPrefab = nullptr; // the floating score text, served by the ring pools
    engine::Event<> OnGetHit;
    engine::Event<> OnExplode;

    // The hit and invincible flags are stored for callers of IHittable; GetHit does not read them,
    // so neither one changes the damage taken.
    bool IsHit() const override { return _isHit; }
    void SetIsHit(bool value) override { _isHit = value; }
    bool IsInvincible() const override { return _isInvincible; }
    void SetIsInvincible(bool value) override { _isInvincible = value; }
    void GetHit(engine::GameObject* source, int damage, engine::Vector2 knockBackVelocity) override;
    // Can be zero or below once the last hit has landed, and is zero before Start.
    int HealthLeft() const { return _health; }

    void Start() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void ExplodeTile();

    bool _isHit = false;
    bool _isInvincible = false;
    int _health = 0;
    engine::Ref<engine::SpriteRenderer> _sprite;
    std::string _scoreAmount;
};
