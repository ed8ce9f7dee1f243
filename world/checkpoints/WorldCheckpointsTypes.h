/*
 * Declares the single call that registers the checkpoint component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldCheckpointsTypes(engine::TypeRegistry& registry);
