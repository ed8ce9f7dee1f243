/*
 * Enables or disables the tilemap collider found on its own object, through two methods registered
 * by name.
 */
#include "world/platforms/TogglePlatforms.h"

#include "engine/object/GameObject.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/reflection/TypeBuilder.h"

// Replaces whatever the public field held. If no collider is found, both switches do nothing.
void TogglePlatforms::Awake() { tilemapCollider = GetComponent<engine::TilemapCollider2D>(); }

void TogglePlatforms::EnablePlatform() {
    if (tilemapCollider) tilemapCollider->SetEnabled(true);
}

void TogglePlatforms::DisablePlatform() {
    if (tilemapCollider) tilemapCollider->SetEnabled(false);
}

void TogglePlatforms::Reflect(engine::TypeRegistry& registry) {
    registry.Add<TogglePlatforms, engine::Behaviour>("TogglePlatforms")
        .Method("EnablePlatform", &TogglePlatforms::EnablePlatform)
        .Method("DisablePlatform", &TogglePlatforms::DisablePlatform);
}
