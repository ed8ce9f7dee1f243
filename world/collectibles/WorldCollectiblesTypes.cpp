#include "world/collectibles/WorldCollectiblesTypes.h"

void RegisterWorldCollectiblesTypes(engine::TypeRegistry& /*registry*/) {}
