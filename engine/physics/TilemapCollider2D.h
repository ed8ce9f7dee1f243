#pragma once

#include "engine/physics/Collider2D.h"

#include <string>
#include <vector>

namespace engine {

struct TileCell {
    int x = 0;
    int y = 0;
    bool operator==(const TileCell&) const = default;
};

// The collider of a tile layer: a grid of solid cells, each `cellSize` wide, cell (0, 0) having
// its lower-left corner at `origin` (plus `offset`) in the object's local space. Solid cells are
// merged into as few boxes as rows allow; the boxes are rebuilt when a cell changes.
// In data, `rows` lists the grid top row first, one character per cell ('.' or ' ' is empty).
class TilemapCollider2D final : public Collider2D {
public:
    static void Reflect(TypeRegistry& registry);

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 origin() const { return _origin; }
    void SetOrigin(Vector2 origin);

    bool HasTile(TileCell cell) const;
    void SetTile(TileCell cell, bool solid);
    void ClearAllTiles();
    int tileCount() const;
    // The cell holding a world point, through the object's transform.
    TileCell WorldToCell(Vector2 world) const;
    Vector2 CellToWorld(TileCell cell) const; // the cell's centre
    int boxCount() const { return _boxCount; }

    void Awake() override;
    std::string CheckLoaded() const override;

protected:
    void BuildShapes(IShapeSink& sink) const override;
    std::string Validate() const override;

private:
    void Grow(TileCell cell);
    std::size_t Index(TileCell cell) const;
    bool Inside(TileCell cell) const;

    Vector2 _cellSize{1.0f, 1.0f};
    Vector2 _origin;
    std::vector<std::string> _rows;
    int _minX = 0, _minY = 0, _width = 0, _height = 0;
    std::vector<unsigned char> _solid;
    mutable int _boxCount = 0;
    struct Open {
        int x0, x1, y0;
        bool taken;
    };
    mutable std::vector<Open> _open, _next;
};

} // namespace engine
