#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
} // namespace engine

// Mirrors the gun's sprite and draws it in front of or behind its character.
class WeaponRenderer : public engine::Behaviour {
public:
    int _playerSortingOrder = 0;

    void FlipSprite(bool val);
    void RenderBehindHead(bool val);

    void Awake() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    engine::Ref<engine::SpriteRenderer> _weaponRenderer;
};
