/*
 * Rounds in the current floating-point mode: by default 2.5 gives 2.
 */
#include "core/kernel/NumberExtensions.h"

#include <cmath>

namespace Kernel::Extensions {

float NumberExtensions::Round(float v) { return std::nearbyint(v); }

} // namespace Kernel::Extensions
