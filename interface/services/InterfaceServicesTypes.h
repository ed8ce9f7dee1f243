#pragma once

namespace engine {
class TypeRegistry;
}

// The game service client, achievements and the home's start-up services, for scenes.
void RegisterInterfaceServicesTypes(engine::TypeRegistry& registry);
