/*
 * Builds a row of hearts under its own transform and swaps their sprites to match the current
 * health. PlayerUI passes health calls on to the HealthUI found among its children, which creates
 * the hearts and hands each a full or an empty sprite. Initialize must come before SetHealth,
 * which only touches hearts that already exist.
 */
#include "interface/hud/HealthUI.h"

#include "engine/Runtime.h"
#include "engine/asset/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void LifeElementUI::Awake() {
    image = GetComponent<engine::Image>();
    if (image) image->SetEnabled(true);
}

void LifeElementUI::SetSprite(engine::Sprite* sprite) {
    // SetHealth assigns every heart on each call; this test keeps OnSpriteChange silent for the
    // hearts that stay the same.
    if (!image || image->sprite() == sprite) return;
    OnSpriteChange.Invoke();
    image->SetSprite(sprite);
}

void LifeElementUI::Reflect(engine::TypeRegistry& registry) {
    using Self = LifeElementUI;
    registry.Add<LifeElementUI, engine::Behaviour>("LifeElementUI")
        .Field("OnSpriteChange", &Self::OnSpriteChange)
        .Method("SetSprite", &Self::SetSprite);
}

void HealthUI::Initialize(int maxHealth) {
    healthImages.clear();
    // The loop runs over a copy of the list, so destroying children cannot disturb it. Everything
    // under this transform goes, not only hearts.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) runtime().Destroy(&child->gameObject());
    if (!healthPrefab) return;
    for (int i = 0; i < maxHealth; ++i) {
        engine::GameObject* heart = runtime().Instantiate(*healthPrefab, &transform());
        if (!heart) return;
        healthImages.emplace_back(heart->GetComponent<LifeElementUI>());
    }
}

void HealthUI::SetHealth(int currentHealth) {
    for (std::size_t i = 0; i < healthImages.size(); ++i) {
        // Hearts count from 0: with health 2 of 3, hearts 0 and 1 are full and heart 2 is empty.
        // The cast keeps the comparison signed, so a negative health empties the row.
        if (healthImages[i]) healthImages[i]->SetSprite(static_cast<int>(i) < currentHealth ? fullHealth : emptyHealth);
    }
    if (!playerFaceImage || !playerFace) return;
    // The flag makes the face change only when the limit is crossed: falling from 3 to 1 swaps it,
    // 1 to 0 does nothing, and a return to 2 restores it.
    if (currentHealth < 2 && !_lowHealthStatus) {
        _lowHealthStatus = true;
        playerFaceImage->SetSprite(playerFaceLowHealth);
    } else if (currentHealth >= 2 && _lowHealthStatus) {
        _lowHealthStatus = false;
        playerFaceImage->SetSprite(playerFace);
    }
}

void HealthUI::Reflect(engine::TypeRegistry& registry) {
    using Self = HealthUI;
    registry.Add<HealthUI, engine::Behaviour>("HealthUI")
        .Field("fullHealth", &Self::fullHealth)
        .Field("emptyHealth", &Self::emptyHealth)
        .Field("healthPrefab", &Self::healthPrefab)
        .Field("playerFace", &Self::playerFace)
        .Field("playerFaceLowHealth", &Self::playerFaceLowHealth)
        .Field("playerFaceImage", &Self::playerFaceImage)
        .Method("Initialize", &Self::Initialize)
        .Method("SetHealth", &Self::SetHealth);
}

void PlayerUI::Awake() { healthUI = GetComponentInChildren<HealthUI>(true); }

void PlayerUI::InitializeMaxHealth(int maxHealth) {
    if (healthUI) healthUI->Initialize(maxHealth);
}

void PlayerUI::SetHealth(int currentHealth) {
    if (healthUI) healthUI->SetHealth(currentHealth);
}

void PlayerUI::Reflect(engine::TypeRegistry& registry) {
    using Self = PlayerUI;
    registry.Add<PlayerUI, engine::Behaviour>("PlayerUI")
        .Method("InitializeMaxHealth", &Self::InitializeMaxHealth)
        .Method("SetHealth", &Self::SetHealth);
}
