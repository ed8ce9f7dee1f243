/*
 * Builds a row of tiles for each background layer at start, then keeps it under the view by moving
 * end tiles. Start measures the view into screenBounds, which both the tile count and the later
 * edge tests read. Sibling order stands for left-to-right order, so each move changes a tile's
 * index and position together. Without a camera on the object, neither step does anything.
 */
#include "world/background/BackgroundLoopController.h"

#include "engine/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <string>

namespace {
// A tile is a plain object drawing what the layer drew.
void CopyLook(const engine::SpriteRenderer& from, engine::SpriteRenderer& to) {
    to.sprite = from.sprite;
    to.color = from.color;
    to.flipX = from.flipX;
    to.flipY = from.flipY;
    to.size = from.size;
    to.sortingLayerName = from.sortingLayerName;
    to.sortingOrder = from.sortingOrder;
}
} // namespace

void BackgroundLoopController::Start() {
    mainCam = GetComponent<engine::Camera>();
    if (!mainCam) return;
    const engine::Vector2 screen = mainCam->screenSize();
    const engine::Vector3 corner = mainCam->ScreenToWorldPoint({screen.x, screen.y, transform().position().z});
    // The view's half size: the corner's distance from the camera, wherever the camera stands.
    const engine::Vector3 centre = mainCam->transform().position();
    screenBounds = {corner.x - centre.x, corner.y - centre.y};
    for (const auto& layer : backgrounds)
        if (layer) LoadChildObjects(*layer);
}

void BackgroundLoopController::LoadChildObjects(engine::GameObject& layer) {
    auto* look = layer.GetComponent<engine::SpriteRenderer>();
    if (!look) {
        engine::Log::Error("BackgroundLoopController: layer '" + layer.name() + "' has no sprite renderer");
        return;
    }
    const float width = 2.0f * look->bounds().extents().x - choke;
    // Negated so that NaN is refused too; a zero width would make the division below infinite. A
    // refused layer keeps its own sprite.
    if (!(width > 0.0f)) {
        engine::Log::Error("BackgroundLoopController: layer '" + layer.name() +
                           "': tile width (sprite width less choke) must be above 0");
        return;
    }
    // With a half view of 9 and a width of 5, ceil(18 / 5) is 4, and the inclusive loop makes 5
    // tiles: one more than the view's width needs.
    const int count = static_cast<int>(std::ceil(2.0f * screenBounds.x / width));
    const engine::Vector3 at = layer.transform().position();
    for (int i = 0; i <= count; ++i) {
        engine::GameObject& tile = runtime().CreateGameObject(layer.name() + std::to_string(i));
        tile.transform().SetParent(&layer.transform());
        tile.transform().SetPosition({width * static_cast<float>(i), at.y, at.z});
        CopyLook(*look, *tile.AddComponent<engine::SpriteRenderer>());
    }
    // Comes after the loop because every tile copies from it; left in place, it would go on
    // drawing beside the tiles.
    runtime().Destroy(look);
}

void BackgroundLoopController::LateUpdate() {
    if (!mainCam) return;
    for (const auto& layer : backgrounds)
        if (layer) RepositionChildObjects(*layer);
}

void BackgroundLoopController::RepositionChildObjects(engine::GameObject& layer) {
    engine::Transform& row = layer.transform();
    if (row.childCount() == 0) return;
    engine::Transform* first = row.GetChild(0);
    engine::Transform* last = row.GetChild(row.childCount() - 1);
    auto* lastLook = last->gameObject().GetComponent<engine::SpriteRenderer>();
    if (!lastLook) return;
    const float half = lastLook->bounds().extents().x - choke;
    const float cameraX = transform().position().x;
    // With no choke, a half of 2.5 and a half view of 9, a last tile at 20 ends at 22.5; once the
    // camera passes 13.5, the first tile goes to 25. At most one tile per layer moves each frame.
    if (cameraX + screenBounds.x > last->position().x + half) {
        // Reordering leaves both pointers on the same tiles, so last is still the one to place
        // against.
        first->SetSiblingIndex(row.childCount() - 1);
        const engine::Vector3 end = last->position();
        first->SetPosition({end.x + 2.0f * half, end.y, end.z});
    } else if (cameraX - screenBounds.x < first->position().x - half) {
        last->SetSiblingIndex(0);
        const engine::Vector3 start = first->position();
        last->SetPosition({start.x - 2.0f * half, start.y, start.z});
    }
}

void BackgroundLoopController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<BackgroundLoopController, engine::Behaviour>("BackgroundLoopController")
        .Field("backgrounds", &BackgroundLoopController::backgrounds)
        .Field("choke", &BackgroundLoopController::choke)
        .Field("screenBounds", &BackgroundLoopController::screenBounds);
}
