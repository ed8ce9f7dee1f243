#pragma once

namespace engine {
class TypeRegistry;
}

// The small scene components: relays, switches, spawners and decorations.
void RegisterCoreSceneTypes(engine::TypeRegistry& registry);
