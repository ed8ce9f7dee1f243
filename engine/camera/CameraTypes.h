#pragma once

namespace engine {

class TypeRegistry;

// The camera and the follow cameras.
void RegisterCameraTypes(TypeRegistry& registry);

} // namespace engine
