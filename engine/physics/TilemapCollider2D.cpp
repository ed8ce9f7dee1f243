/*
 * Keeps a grid of solid cells that grows on demand and hands it to a shape sink as merged boxes.
 * Awake turns the text rows into cells through SetTile, and later edits to cells, cell size or
 * origin each end in ShapeChanged. The grid is one flat array, bottom row first, whose lowest
 * corner may lie at negative coordinates, so reads and writes go through Inside and Index.
 */
#include "engine/physics/TilemapCollider2D.h"
#include "engine/reflection/LoadBudgets.h"

#include "engine/object/Transform.h"
#include "engine/physics/ColliderChecks.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TilemapCollider2D::Reflect(TypeRegistry& registry) {
    registry.Add<TilemapCollider2D, Collider2D>("TilemapCollider2D")
        .Field("cellSize", &TilemapCollider2D::_cellSize)
        .Field("origin", &TilemapCollider2D::_origin)
        .Field("rows", &TilemapCollider2D::_rows)
        .Method("ClearAllTiles", &TilemapCollider2D::ClearAllTiles);
}

std::string TilemapCollider2D::CheckLoaded() const {
    std::size_t width = 0;
    for (const std::string& row : _rows) width = std::max(width, row.size());
    // Dividing the limit avoids a product that could overflow: with 1048576 cells allowed and a
    // width of 1000, 1048 rows pass and 1049 are refused. The longest row sets the width.
    if (width > 0 && _rows.size() > kMaxTileCells / width)
        return "rows make a grid of " + std::to_string(width) + " x " + std::to_string(_rows.size()) +
               " cells, more than " + std::to_string(kMaxTileCells);
    return Collider2D::CheckLoaded();
}

void TilemapCollider2D::Awake() {
    // The rows of the data become cells once; from then on cells are set one by one.
    int height = static_cast<int>(_rows.size());
    for (int r = 0; r < height; ++r) {
        const std::string& row = _rows[static_cast<std::size_t>(r)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            char c = row[static_cast<std::size_t>(x)];
            // Data lists the top row first while y grows upwards, so of three rows r = 0 becomes y
            // = 2 and r = 2 becomes y = 0. A short row just leaves its remaining cells empty.
            if (c != '.' && c != ' ') SetTile({x, height - 1 - r}, true);
        }
    }
    _rows.clear();
    Collider2D::Awake();
}

void TilemapCollider2D::SetCellSize(Vector2 size) {
    if (std::string problem = checks::PositiveSize("cellSize", size); !problem.empty()) return Refuse(problem);
    _cellSize = size;
    ShapeChanged();
}

void TilemapCollider2D::SetOrigin(Vector2 origin) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return Refuse("origin is not a finite number");
    _origin = origin;
    ShapeChanged();
}

bool TilemapCollider2D::Inside(TileCell c) const {
    return c.x >= _minX && c.y >= _minY && c.x < _minX + _width && c.y < _minY + _height;
}

// Valid only for a cell that Inside accepts; callers check or grow first.
std::size_t TilemapCollider2D::Index(TileCell c) const {
    return static_cast<std::size_t>((c.y - _minY) * _width + (c.x - _minX));
}

bool TilemapCollider2D::HasTile(TileCell cell) const { return Inside(cell) && _solid[Index(cell)] != 0; }

// Widens the bounds just enough to take in the cell, then copies the old cells to their new
// places. With a 2 x 1 grid at (0, 0), adding (-1, 1) gives 3 x 2 from (-1, 0), and old cell (1,
// 0) moves from index 1 to 2.
void TilemapCollider2D::Grow(TileCell cell) {
    if (Inside(cell)) return;
    int minX = _width ? std::min(_minX, cell.x) : cell.x;
    int minY = _height ? std::min(_minY, cell.y) : cell.y;
    int maxX = _width ? std::max(_minX + _width - 1, cell.x) : cell.x;
    int maxY = _height ? std::max(_minY + _height - 1, cell.y) : cell.y;
    int width = maxX - minX + 1, height = maxY - minY + 1;
    std::vector<unsigned char> grown(static_cast<std::size_t>(width * height), 0);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            grown[static_cast<std::size_t>((y + _minY - minY) * width + (x + _minX - minX))] =
                _solid[static_cast<std::size_t>(y * _width + x)];
        }
    }
    // The bounds change only after the copy, which still needs the old width as its row stride.
    _solid = std::move(grown);
    _minX = minX;
    _minY = minY;
    _width = width;
    _height = height;
}

void TilemapCollider2D::SetTile(TileCell cell, bool solid) {
    // Also covers clearing a cell outside the grid, which counts as empty already, so Index below
    // never sees one.
    if (HasTile(cell) == solid) return;
    if (solid) Grow(cell);
    _solid[Index(cell)] = solid ? 1 : 0;
    ShapeChanged();
}

void TilemapCollider2D::ClearAllTiles() {
    if (tileCount() == 0) return;
    // The bounds stay as they are; only the contents go.
    std::fill(_solid.begin(), _solid.end(), 0);
    ShapeChanged();
}

int TilemapCollider2D::tileCount() const { return static_cast<int>(std::count(_solid.begin(), _solid.end(), 1)); }

TileCell TilemapCollider2D::WorldToCell(Vector2 world) const {
    Vector3 local = transform().InverseTransformPoint({world.x, world.y, 0.0f});
    Vector2 start = _origin + offset();
    // Floor, not a plain cast, which rounds towards zero: -0.5 must land in cell -1, not in cell
    // 0.
    return {static_cast<int>(std::floor((local.x - start.x) / _cellSize.x)),
            static_cast<int>(std::floor((local.y - start.y) / _cellSize.y))};
}

Vector2 TilemapCollider2D::CellToWorld(TileCell cell) const {
    Vector2 start = _origin + offset();
    Vector3 world = transform().TransformPoint({start.x + (static_cast<float>(cell.x) + 0.5f) * _cellSize.x,
                                                start.y + (static_cast<float>(cell.y) + 0.5f) * _cellSize.y, 0.0f});
    return {world.x, world.y};
}

void TilemapCollider2D::BuildShapes(IShapeSink& sink) const {
    // Runs of solid cells per row; a run that repeats the one below it extends that box upwards.
    _boxCount = 0;
    _open.clear();
    Vector2 start = _origin + offset();
    auto emit = [&](const Open& box, int yEnd) {
        Vector2 size{static_cast<float>(box.x1 - box.x0) * _cellSize.x,
                     static_cast<float>(yEnd - box.y0) * _cellSize.y};
        Vector2 corner{start.x + static_cast<float>(box.x0) * _cellSize.x,
                       start.y + static_cast<float>(box.y0) * _cellSize.y};
        sink.AddBox(corner + size * 0.5f, size, 0.0f);
        ++_boxCount;
    };
    // Goes one row past the top, where no runs are found, so the boxes still open get emitted.
    for (int y = _minY; y <= _minY + _height; ++y) {
        _next.clear();
        if (y < _minY + _height) {
            for (int x = _minX; x < _minX + _width;) {
                if (!_solid[Index({x, y})]) {
                    ++x;
                    continue;
                }
                int x0 = x;
                while (x < _minX + _width && _solid[Index({x, y})]) ++x;
                _next.push_back({x0, x, y, false});
            }
        }
        // Two equal rows give one box two cells high, as the upper run takes over y0. A run of 3
        // under a run of 2 gives two boxes, since both ends must match.
        for (Open& run : _next) {
            auto same = std::find_if(_open.begin(), _open.end(),
                                     [&](const Open& o) { return o.x0 == run.x0 && o.x1 == run.x1; });
            if (same != _open.end()) {
                run.y0 = same->y0;
                same->taken = true;
            }
        }
        for (const Open& o : _open) {
            // A taken box lives on in the run above it; emitting it here as well would overlap the
            // taller one.
            if (!o.taken) emit(o, y);
        }
        std::swap(_open, _next);
    }
}

std::string TilemapCollider2D::Validate() const { return checks::PositiveSize("cellSize", _cellSize); }

} // namespace engine
