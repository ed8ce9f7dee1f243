#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vector3Int.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class TypeRegistry;

class Sprite;

// How a tile is turned when drawn: bits added together; the diagonal flip (a transpose, top-left
// corner kept) comes first, then the horizontal and vertical mirrors.
enum TileFlip : std::uint8_t { kFlipNone = 0, kFlipX = 1, kFlipY = 2, kFlipDiagonal = 4 };

// A grid of tiles drawn as one renderer. Cell (0, 0) has its bottom-left corner at the object's
// position; a tile is a sprite stretched over its cell (a box in `color` when it has no picture),
// or drawn at its own size from the cell's bottom-left corner with `nativeSize`.
// In files: "palette" lists sprites and "rows" draws the grid as text, top row first, one
// character per cell ('0'-'9', 'a'-'z' index the palette; '.' or ' ' is empty), bottom row at y 0;
// or "tiles" gives a whole grid of palette numbers (see docs/content-rendering.md).
// `parallax` below 1 makes the layer lag behind the view, as far back as `parallaxOrigin`.
class Tilemap : public Renderer {
public:
    static void Reflect(TypeRegistry& registry);

    Vector2 cellSize = Vector2::one();
    Color color = Color::white();
    std::vector<Sprite*> palette;
    bool nativeSize = false;
    Vector2 parallax = Vector2::one();
    Vector2 parallaxOrigin;

    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 CellToWorld(Vector3Int cell) const; // the cell's bottom-left corner
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

    void SetTile(Vector3Int cell, Sprite* tile, std::uint8_t flips = kFlipNone);
    Sprite* GetTile(Vector3Int cell) const;
    std::uint8_t GetFlips(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return _cells.count(cell) > 0; }
    void ClearTile(Vector3Int cell);
    void ClearAllTiles();
    std::size_t tileCount() const { return _cells.size(); }
    void SetColor(Color c) { color = c; }

    // Fills the grid from text rows as described above; false (with `error`) on a bad character.
    bool SetRows(const std::vector<std::string>& rows, std::string& error);

    // Fills a width x height grid, top row first: 0 is empty, n is palette entry n - 1. `flips` is
    // empty or one TileFlip sum per cell. False (with `error`) on a number past the palette.
    bool SetGrid(int width, int height, const std::vector<int>& cells, const std::vector<int>& flips,
                 std::string& error);

    // How far the layer is shifted when the view is centred at `viewCenter`.
    Vector2 ParallaxShift(Vector2 viewCenter) const;
    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;

private:
    struct Cell {
        Sprite* sprite = nullptr; // null draws as a box
        std::uint8_t flips = kFlipNone;
    };
    Vector2 DrawnSize(const Cell& cell) const;
    void Refresh() const; // the bounds and the widest tile, when a cell or the transform changed
    void DrawCell(RenderContext& context, Vector3Int at, const Cell& cell, Vector2 shift) const;

    std::map<Vector3Int, Cell> _cells; // ordered by x first, so a view's columns are one range
    // The bounds are asked for every frame: kept until a cell or the transform changes.
    mutable Bounds _bounds;
    mutable std::uint64_t _boundsVersion = 0;
    mutable bool _boundsValid = false;
    mutable int _reach = 1; // the widest tile, in cells
    static constexpr float kFar = 1.0e9f;
};

} // namespace engine
