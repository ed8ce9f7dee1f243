#include "interface/GameTypes.h"

#include "core/CoreTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) { RegisterCoreTypes(registry); }
