/*
 * Fills the registry with the engine's reflected types by calling each folder's own registration
 * function in turn. The Runtime constructor runs it before the game's registerTypes callback, so
 * game types find the engine types they derive from already registered.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/asset/AssetTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/maps/MapTypes.h"
#include "engine/object/ObjectTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoTypes.h"

namespace engine {

// One call per folder; a base registers before the types derived from it.
void RegisterEngineTypes(TypeRegistry& registry) {
    // Object types lead because later folders build on them; Animator, for one, registers with
    // Behaviour as its base.
    RegisterObjectTypes(registry);
    RegisterAssetTypes(registry);
    RegisterRenderTypes(registry);
    RegisterCameraTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterInputTypes(registry);
    RegisterAudioTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterUiTypes(registry);
    RegisterVideoTypes(registry);
    RegisterMapTypes(registry);
}

} // namespace engine
