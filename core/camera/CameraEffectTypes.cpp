/*
 * Makes four camera behaviours known to the reflection table by passing the registry to each one's
 * Reflect.
 */
#include "core/camera/CameraEffectTypes.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/camera/CameraShake.h"
#include "core/camera/CameraZoom.h"

void RegisterCameraEffectTypes(engine::TypeRegistry& registry) {
    CameraNoiseShake::Reflect(registry);
    CameraShake::Reflect(registry);
    CameraZoom::Reflect(registry);
    ShakeCamera::Reflect(registry);
}
