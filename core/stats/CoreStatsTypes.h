#pragma once

namespace engine {
class TypeRegistry;
}

// The play statistics.
void RegisterCoreStatsTypes(engine::TypeRegistry& registry);
