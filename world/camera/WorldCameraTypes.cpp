#include "world/camera/WorldCameraTypes.h"

void RegisterWorldCameraTypes(engine::TypeRegistry& /*registry*/) {}
