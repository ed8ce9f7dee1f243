#pragma once

namespace engine {

class TypeRegistry;

// Video clips and the video player.
void RegisterVideoTypes(TypeRegistry& registry);

} // namespace engine
