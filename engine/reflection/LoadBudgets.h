#pragma once

#include <cstddef>

namespace engine {

// What one scene (or map) file may ask for at load, prefabs and expansions included: past these a
// few numbers in a file would make minutes of work or gigabytes of memory. No level comes near.
constexpr std::size_t kMaxSceneObjects = 65536;
constexpr std::size_t kMaxHierarchyDepth = 4096;            // an object under at most this many ancestors
constexpr std::size_t kMaxInterfaceDepth = 128;             // interface elements (RectTransform) inside each other
constexpr std::size_t kMaxTileCells = std::size_t{1} << 20; // the grid of one tile layer: width x height
constexpr int kMaxParticles = 100000;                       // one particle system's `maxParticles`

} // namespace engine
