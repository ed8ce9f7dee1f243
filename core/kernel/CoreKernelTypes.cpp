/*
 * Hands the registry to GameSaver, which registers its own type.
 */
#include "core/kernel/CoreKernelTypes.h"

#include "core/kernel/GameSaver.h"

void RegisterCoreKernelTypes(engine::TypeRegistry& registry) { Corvale::Kernel::GameSaver::Reflect(registry); }
