#pragma once

// Checks an invariant of the engine in debug builds and stops the program, naming it, when it is
// broken; release builds (NDEBUG) leave the check out.
#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) ((void)0)
#else
#define ENGINE_ASSERT(condition, message)                                                                              \
    ((condition) ? (void)0 : ::engine::InvariantBroken(#condition, message, __FILE__, __LINE__))
#endif

namespace engine {

[[noreturn]] void InvariantBroken(const char* condition, const char* message, const char* file, int line);

} // namespace engine
