/*
 * Prints a failed check to standard error as file, line, message and condition, then aborts.
 */
#include "engine/log/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void InvariantBroken(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: %s (%s)\n", file, line, message, condition);
    std::abort();
}

} // namespace engine
