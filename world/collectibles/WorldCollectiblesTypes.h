#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldCollectiblesTypes(engine::TypeRegistry& registry);
