#pragma once

namespace engine {
class TypeRegistry;
}

// The level flow, music and play-time types.
void RegisterFlowTypes(engine::TypeRegistry& registry);
