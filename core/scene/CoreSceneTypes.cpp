/*
 * Registers twelve scene components by passing one registry to each type's own Reflect. The
 * registry is only handed through here; the names and fields come from the classes themselves.
 */
#include "core/scene/CoreSceneTypes.h"

#include "core/scene/CircleLineRenderer.h"
#include "core/scene/DetectDistance.h"
#include "core/scene/DifficultyToggler.h"
#include "core/scene/LightOcclusion.h"
#include "core/scene/PersistentObjectSpawner.h"
#include "core/scene/RandomAnimationSpeed.h"
#include "core/scene/SceneRelays.h"
#include "core/scene/TilemapParallax.h"

void RegisterCoreSceneTypes(engine::TypeRegistry& registry) {
    // The first five types share SceneRelays.h, the others have a header each. A component missing
    // from this list is not registered by this call.
    CameraVisibility::Reflect(registry);
    ObjectOcclusion::Reflect(registry);
    ObjectVisible::Reflect(registry);
    CollisionCheck::Reflect(registry);
    ExternalLinkHandler::Reflect(registry);
    DifficultyToggler::Reflect(registry);
    DetectDistance::Reflect(registry);
    LightOcclusion::Reflect(registry);
    PersistentObjectSpawner::Reflect(registry);
    RandomAnimationSpeed::Reflect(registry);
    TilemapParallax::Reflect(registry);
    CircleLineRenderer::Reflect(registry);
}
