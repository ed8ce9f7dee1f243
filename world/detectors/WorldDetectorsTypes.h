/*
 * Declares the entry point that registers the detector component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldDetectorsTypes(engine::TypeRegistry& registry);
