#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Image;
class Prefab;
class Sprite;
class TypeRegistry;
} // namespace engine

// One heart of the hero's health row.
class LifeElementUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Event<> OnSpriteChange;

    void Awake() override;
    // Only a different sprite changes the heart (and tells OnSpriteChange first).
    void SetSprite(engine::Sprite* sprite);

    static void Reflect(engine::TypeRegistry& registry);
};

// The row of hearts, rebuilt for a maximum health, and the face that turns worried below 2.
class HealthUI : public engine::Behaviour {
public:
    std::vector<engine::Ref<LifeElementUI>> healthImages;
    engine::Sprite* fullHealth = nullptr;
    engine::Sprite* emptyHealth = nullptr;
    engine::Prefab* healthPrefab = nullptr;
    engine::Sprite* playerFace = nullptr;
    engine::Sprite* playerFaceLowHealth = nullptr;
    engine::Ref<engine::Image> playerFaceImage;

    void Initialize(int maxHealth);
    void SetHealth(int currentHealth);
    bool lowHealthStatus() const { return _lowHealthStatus; }

    static void Reflect(engine::TypeRegistry& registry);

private:
    bool _lowHealthStatus = false;
};

// The hero's health display, answering the hero's health events.
class PlayerUI : public engine::Behaviour {
public:
    engine::Ref<HealthUI> healthUI;

    void Awake() override;
    void InitializeMaxHealth(int maxHealth);
    void SetHealth(int currentHealth);

    static void Reflect(engine::TypeRegistry& registry);
};
