#pragma once

namespace engine {
class TypeRegistry;
}

// The event channels and their listeners.
void RegisterCoreEventsTypes(engine::TypeRegistry& registry);
