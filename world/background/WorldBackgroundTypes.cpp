/*
 * Gathers the reflection set-up of the background behaviours in one function, which hands the same
 * registry to each class's own Reflect.
 */
#include "world/background/WorldBackgroundTypes.h"

#include "world/background/BackgroundLoopController.h"
#include "world/background/BackgroundTrigger.h"
#include "world/background/BubblesController.h"
#include "world/background/CameraBackgroundController.h"
#include "world/background/ParallaxBackgroundController.h"
#include "world/background/ParallaxCamController.h"
#include "world/background/ParallaxController.h"
#include "world/background/ParticleController.h"
#include "world/background/WaterfallController.h"

// A new background behaviour needs its own call here to be registered along with the rest. If it
// derives from another one in the list, its call must come after its base's.
void RegisterWorldBackgroundTypes(engine::TypeRegistry& registry) {
    BackgroundLoopController::Reflect(registry);
    BackgroundTrigger::Reflect(registry);
    BubblesController::Reflect(registry);
    CameraBackgroundController::Reflect(registry);
    ParallaxBackgroundController::Reflect(registry);
    ParallaxCamController::Reflect(registry);
    ParallaxController::Reflect(registry);
    ParticleController::Reflect(registry);
    WaterfallController::Reflect(registry);
}
