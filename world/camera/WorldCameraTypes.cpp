/*
 * Registers the follow camera with the reflection system through one call.
 */
#include "world/camera/WorldCameraTypes.h"

#include "world/camera/CameraController.h"

void RegisterWorldCameraTypes(engine::TypeRegistry& registry) { CameraController::Reflect(registry); }
