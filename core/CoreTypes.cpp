#include "core/CoreTypes.h"

#include "engine/reflection/TypeRegistry.h"

void RegisterCoreTypes(engine::TypeRegistry&) {}
