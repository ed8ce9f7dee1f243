#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/RenderTexture.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& registry) {
    RenderTexture::Reflect(registry);
    Camera::Reflect(registry);
    FollowCamera::Reflect(registry);
}

} // namespace engine
