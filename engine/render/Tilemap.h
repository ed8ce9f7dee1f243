#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vector3Int.h"

#include <map>
#include <vector>

namespace engine {

class TypeRegistry;

class Sprite;

// A grid of tiles drawn as one renderer. Cell (0, 0) has its bottom-left corner at the object's
// position; a tile is a sprite stretched over its cell (a box in `color` when it has no picture).
// In files: "palette" lists sprites and "rows" draws the grid as text, top row first, one
// character per cell ('0'-'9', 'a'-'z' index the palette; '.' or ' ' is empty), bottom row at y 0.
class Tilemap : public Renderer {
public:
    static void Reflect(TypeRegistry& registry);

    Vector2 cellSize = Vector2::one();
    Color color = Color::white();
    std::vector<Sprite*> palette;

    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 CellToWorld(Vector3Int cell) const; // the cell's bottom-left corner
    Vector3 GetCellCenterWorld(Vector3Int cell) const;

    void SetTile(Vector3Int cell, Sprite* tile);
    Sprite* GetTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const { return _cells.count(cell) > 0; }
    void ClearTile(Vector3Int cell);
    void ClearAllTiles();
    std::size_t tileCount() const { return _cells.size(); }
    void SetColor(Color c) { color = c; }

    // Fills the grid from text rows as described above; false (with `error`) on a bad character.
    bool SetRows(const std::vector<std::string>& rows, std::string& error);

    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;

private:
    std::map<Vector3Int, Sprite*> _cells; // a null sprite draws as a box
    // The bounds are asked for every frame: kept until a cell or the transform changes.
    mutable Bounds _bounds;
    mutable std::uint64_t _boundsVersion = 0;
    mutable bool _boundsValid = false;
};

} // namespace engine
