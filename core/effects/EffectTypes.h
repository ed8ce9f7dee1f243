#pragma once

namespace engine {
class TypeRegistry;
}

// The pooled effects, the sound relays and one-shot sound objects, and the faders.
void RegisterEffectTypes(engine::TypeRegistry& registry);
