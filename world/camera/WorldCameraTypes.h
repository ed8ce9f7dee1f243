/*
 * Declares the entry point that registers the camera types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldCameraTypes(engine::TypeRegistry& registry);
