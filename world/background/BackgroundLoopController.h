#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Camera;
class TypeRegistry;
} // namespace engine

// On the camera: turns each background layer into a row of tiles wide enough for the screen and
// moves the tile at one end to the other as the camera passes, so the row never ends.
class BackgroundLoopController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
    float choke = 0.0f; // trimmed from each tile's width to hide the seams
    engine::Ref<engine::Camera> mainCam;
    engine::Vector2 screenBounds;

    void Start() override;
    void LateUpdate() override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void LoadChildObjects(engine::GameObject& layer);
    void RepositionChildObjects(engine::GameObject& layer);
};
