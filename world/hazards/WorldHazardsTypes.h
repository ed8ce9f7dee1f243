/*
 * Declares the one entry point that registers the hazard types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldHazardsTypes(engine::TypeRegistry& registry);
