#pragma once

namespace engine {
class TypeRegistry;
}

// The save controllers, the shop controller and the save spinner.
void RegisterCoreSavesTypes(engine::TypeRegistry& registry);
