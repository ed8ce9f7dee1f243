/*
 * Registers the input module's reflected types by calling each one's own Reflect.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    InputActionAsset::Reflect(registry);
    PlayerInput::Reflect(registry);
}

} // namespace engine
