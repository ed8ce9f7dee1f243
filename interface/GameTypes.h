#pragma once

namespace engine {
class TypeRegistry;
}

// Every reflected type of the game, layer by layer; what scene files can name.
void RegisterGameTypes(engine::TypeRegistry& registry);
