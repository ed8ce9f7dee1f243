/*
 * Declares the calls that bring 2D physics into a runtime.
 */
#pragma once

namespace engine {

class Runtime;
class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);
void AddPhysicsModule(Runtime& runtime);

} // namespace engine
