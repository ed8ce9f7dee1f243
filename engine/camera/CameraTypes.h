#pragma once

namespace engine {

class TypeRegistry;

// Render textures, the camera and the follow cameras.
void RegisterCameraTypes(TypeRegistry& registry);

} // namespace engine
