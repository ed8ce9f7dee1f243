/*
 * Turns a weapon by rotating its transform half a turn about x, and layers its sprite by setting
 * an order relative to _playerSortingOrder.
 */
#include "hero/gun/WeaponRenderer.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

void WeaponRenderer::Awake() { _weaponRenderer = GetComponent<engine::SpriteRenderer>(); }

void WeaponRenderer::FlipSprite(bool val) {
    transform().SetLocalRotation(val ? engine::Quaternion::Euler(180, 0, 0) : engine::Quaternion::identity());
}

void WeaponRenderer::RenderBehindHead(bool val) {
    // With a player order of 5, true gives 4 and false gives 6. Until Awake has found a renderer
    // the call does nothing.
    if (_weaponRenderer) _weaponRenderer->sortingOrder = _playerSortingOrder + (val ? -1 : 1);
}

void WeaponRenderer::Reflect(engine::TypeRegistry& registry) {
    registry.Add<WeaponRenderer, engine::Behaviour>("WeaponRenderer")
        .Field("_playerSortingOrder", &WeaponRenderer::_playerSortingOrder)
        .Method("FlipSprite", &WeaponRenderer::FlipSprite)
        .Method("RenderBehindHead", &WeaponRenderer::RenderBehindHead);
}
