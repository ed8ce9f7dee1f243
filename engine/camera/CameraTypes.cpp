/*
 * Registers the reflected camera and follow camera types with the given registry.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& registry) {
    Camera::Reflect(registry);
    FollowCamera::Reflect(registry);
}

} // namespace engine
