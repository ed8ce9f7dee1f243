#pragma once

namespace engine {

class Runtime;

// Adds the platform modules every runtime has (physics, input, rendering, audio, ...), headless
// or not as the runtime's options say. Each platform layer adds its line here.
void AddEngineModules(Runtime& runtime);

} // namespace engine
