#pragma once

#include <cstdint>

namespace engine {

// One rising count of changes to which components objects hold and how objects hang together
// (a component added or marked for destruction, an object freed, a parent or sibling order
// changed). Caches of component lookups along a hierarchy keep the count they were made at and
// look again once it has moved.
class HierarchyVersion {
public:
    static std::uint64_t Current() { return _current; }
    static void Bump() { ++_current; }

private:
    // Starts above zero, so that a cache stamped 0 is never current.
    static inline std::uint64_t _current = 1;
};

} // namespace engine
