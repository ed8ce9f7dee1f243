#include "world/breakables/WorldBreakablesTypes.h"

void RegisterWorldBreakablesTypes(engine::TypeRegistry& /*registry*/) {}
