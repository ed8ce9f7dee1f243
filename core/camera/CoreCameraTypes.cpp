/*
 * Registers the same four behaviours in the same order as RegisterCameraEffectTypes, by calling
 * each one's Reflect.
 */
#include "core/camera/CoreCameraTypes.h"

#include "core/camera/CameraNoiseShake.h"
#include "core/camera/CameraShake.h"
#include "core/camera/CameraZoom.h"

void RegisterCoreCameraTypes(engine::TypeRegistry& registry) {
    CameraNoiseShake::Reflect(registry);
    CameraShake::Reflect(registry);
    CameraZoom::Reflect(registry);
    ShakeCamera::Reflect(registry);
}
