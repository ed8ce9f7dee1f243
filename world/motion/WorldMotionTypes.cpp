#include "world/motion/WorldMotionTypes.h"

void RegisterWorldMotionTypes(engine::TypeRegistry& /*registry*/) {}
