#pragma once

namespace engine {
class TypeRegistry;
}

// The challenge mode's types, for scenes.
void RegisterInterfaceChallengeTypes(engine::TypeRegistry& registry);
