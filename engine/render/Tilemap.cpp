#include "engine/render/Tilemap.h"
#include "engine/reflection/LoadBudgets.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

namespace {
int PaletteIndex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
    return -1;
}
} // namespace

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    Vector3 local = transform().InverseTransformPoint(world);
    return {static_cast<int>(std::floor(local.x / cellSize.x)), static_cast<int>(std::floor(local.y / cellSize.y)), 0};
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return transform().TransformPoint({cell.x * cellSize.x, cell.y * cellSize.y, 0});
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    return transform().TransformPoint({(cell.x + 0.5f) * cellSize.x, (cell.y + 0.5f) * cellSize.y, 0});
}

void Tilemap::SetTile(Vector3Int cell, Sprite* tile) {
    _cells[cell] = tile;
    _boundsValid = false;
}

void Tilemap::ClearTile(Vector3Int cell) {
    _cells.erase(cell);
    _boundsValid = false;
}

void Tilemap::ClearAllTiles() {
    _cells.clear();
    _boundsValid = false;
}

Sprite* Tilemap::GetTile(Vector3Int cell) const {
    auto it = _cells.find(cell);
    return it == _cells.end() ? nullptr : it->second;
}

bool Tilemap::SetRows(const std::vector<std::string>& rows, std::string& error) {
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    if (width > 0 && rows.size() > kMaxTileCells / width) {
        error = "rows make a grid of " + std::to_string(width) + " x " + std::to_string(rows.size()) +
                " cells, more than " + std::to_string(kMaxTileCells);
        return false;
    }
    int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r) {
        const std::string& row = rows[static_cast<std::size_t>(r)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            char c = row[static_cast<std::size_t>(x)];
            if (c == '.' || c == ' ') continue;
            int index = PaletteIndex(c);
            if (index < 0 || index >= static_cast<int>(palette.size())) {
                error = std::string("row ") + std::to_string(r) + ": '" + c + "' is not a palette entry";
                return false;
            }
            SetTile({x, height - 1 - r, 0}, palette[static_cast<std::size_t>(index)]);
        }
    }
    return true;
}

Bounds Tilemap::bounds() const {
    if (_boundsValid && _boundsVersion == transform().version()) return _bounds;
    Vector3 p = transform().position();
    _bounds = Bounds::Around({p.x, p.y});
    bool first = true;
    for (const auto& [cell, tile] : _cells) {
        Vector3 lo = CellToWorld(cell);
        Vector3 hi = CellToWorld({cell.x + 1, cell.y + 1, 0});
        if (first) _bounds = Bounds::Around({lo.x, lo.y});
        first = false;
        _bounds.Encapsulate({lo.x, lo.y});
        _bounds.Encapsulate({hi.x, hi.y});
    }
    _boundsVersion = transform().version();
    _boundsValid = true;
    return _bounds;
}

void Tilemap::Draw(RenderContext& context) const {
    Bounds seen = context.viewBounds();
    const Material* mat = sharedMaterial();
    for (const auto& [cell, tile] : _cells) {
        Vector3 a = CellToWorld(cell);
        Vector3 b = CellToWorld({cell.x + 1, cell.y, 0});
        Vector3 c = CellToWorld({cell.x + 1, cell.y + 1, 0});
        Vector3 d = CellToWorld({cell.x, cell.y + 1, 0});
        Bounds cb = Bounds::Around({a.x, a.y});
        cb.Encapsulate({c.x, c.y});
        if (!cb.Intersects(seen)) continue;
        context.DrawSprite({Vector2{a.x, a.y}, Vector2{b.x, b.y}, Vector2{c.x, c.y}, Vector2{d.x, d.y}}, tile, color,
                           mat);
    }
}

void Tilemap::Reflect(TypeRegistry& registry) {
    // Fields load in key order, so "palette" is read before "rows" needs it.
    registry.Add<Tilemap, Renderer>("Tilemap")
        .Field("cellSize", &Tilemap::cellSize)
        .Field("color", &Tilemap::color)
        .Field("palette", &Tilemap::palette)
        .CustomField("rows",
                     [](Tilemap& map, const nlohmann::json& value, LoadContext& context) {
                         std::vector<std::string> rows;
                         FieldCodec<std::vector<std::string>>::Load(rows, value, context);
                         std::string error;
                         if (!map.SetRows(rows, error)) context.Fail(error);
                     })
        .Method("SetColor", &Tilemap::SetColor)
        .Method("ClearAllTiles", &Tilemap::ClearAllTiles);
}

} // namespace engine
