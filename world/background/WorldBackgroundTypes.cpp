#include "world/background/WorldBackgroundTypes.h"

void RegisterWorldBackgroundTypes(engine::TypeRegistry& /*registry*/) {}
