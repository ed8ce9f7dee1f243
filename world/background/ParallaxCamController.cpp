/*
 * Measures how far its own object moved since the last frame and passes a share of that step to
 * each assigned layer. Start records the first position, and Update compares, moves the layers and
 * records again. A layer with a larger share keeps closer to the camera and so seems farther away.
 */
#include "world/background/ParallaxCamController.h"

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace {
// An unassigned layer is skipped, so a level can use just some of the slots. Depth is left alone,
// as the z step is 0.
void MoveBy(const engine::Ref<engine::Transform>& layer, engine::Vector2 delta, float rate) {
    if (!layer) return;
    layer->Translate({delta.x * rate, delta.y * rate, 0.0f});
}
} // namespace

void ParallaxCamController::Start() {
    const engine::Vector3 at = transform().position();
    // Taken at the start so that the first Update sees only real movement, not the distance from
    // the origin.
    lastPos = {at.x, at.y};
}

void ParallaxCamController::Update() {
    const engine::Vector3 at = transform().position();
    const engine::Vector2 delta = engine::Vector2{at.x, at.y} - lastPos;
    // When the camera moves 10 units, the far layer moves 6 and slips 4 behind, while the front
    // layer moves 2 and slips 8.
    MoveBy(farBackground, delta, 0.6f);
    MoveBy(middleBackground, delta, 0.4f);
    MoveBy(frontBackground, delta, 0.2f);
    MoveBy(middleClouds, delta, 0.5f);
    MoveBy(frontClouds, delta, 0.3f);
    // The cave rates are fields that can be set per object, unlike the constants above.
    MoveBy(farCaveBackground, delta, farCaveBackgroundSpeed);
    MoveBy(middleCaveBackground, delta, middleCaveBackgroundSpeed);
    MoveBy(frontCaveBackground, delta, frontCaveBackgroundSpeed);
    // Stored after the delta has been taken; storing it earlier would make every delta zero.
    lastPos = {at.x, at.y};
}

void ParallaxCamController::Reflect(engine::TypeRegistry& registry) {
    registry.Add<ParallaxCamController, engine::Behaviour>("ParallaxCamController")
        .Field("farBackground", &ParallaxCamController::farBackground)
        .Field("middleBackground", &ParallaxCamController::middleBackground)
        .Field("frontBackground", &ParallaxCamController::frontBackground)
        .Field("frontClouds", &ParallaxCamController::frontClouds)
        .Field("middleClouds", &ParallaxCamController::middleClouds)
        .Field("farCaveBackground", &ParallaxCamController::farCaveBackground)
        .Field("middleCaveBackground", &ParallaxCamController::middleCaveBackground)
        .Field("frontCaveBackground", &ParallaxCamController::frontCaveBackground)
        .Field("farCaveBackgroundSpeed", &ParallaxCamController::farCaveBackgroundSpeed)
        .Field("middleCaveBackgroundSpeed", &ParallaxCamController::middleCaveBackgroundSpeed)
        .Field("frontCaveBackgroundSpeed", &ParallaxCamController::frontCaveBackgroundSpeed);
}
