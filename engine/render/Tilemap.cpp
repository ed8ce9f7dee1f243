/*
 * Keeps a sparse grid of sprites in an ordered map keyed by cell, fills it from text rows or
 * numbered grids, and draws the part that the view can reach. Edits to the map drop a cached box
 * and tile reach, which Refresh rebuilds on the next bounds query or draw. Drawing first narrows
 * the map to a range of columns, then tests each remaining tile against the view. Parallax is
 * added as a world-space shift at draw time only, so conversions between cells and world points
 * ignore it.
 */
#include "engine/render/Tilemap.h"

#include "engine/object/Transform.h"
#include "engine/reflection/JsonCheck.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Digits give 0 to 9 and lower-case letters 10 to 35, so 'c' is entry 12. Anything else gives -1,
// which SetRows reports as an error.
int PaletteIndex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
    return -1;
}
} // namespace

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
    Vector3 local = transform().InverseTransformPoint(world);
    // Floor, not a plain cast, keeps cells left of and below the origin apart: local x -0.5 with
    // cells 1 wide is column -1, where a cast would give 0.
    return {static_cast<int>(std::floor(local.x / cellSize.x)), static_cast<int>(std::floor(local.y / cellSize.y)), 0};
}

// Gives the cell's corner at its lowest local x and y, which is also where DrawCell starts its
// tile. The cell's z is ignored.
Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
    return transform().TransformPoint({cell.x * cellSize.x, cell.y * cellSize.y, 0});
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
    return transform().TransformPoint({(cell.x + 0.5f) * cellSize.x, (cell.y + 0.5f) * cellSize.y, 0});
}

// Replaces what the cell held and keeps only the low three flip bits. A null tile still makes an
// entry, which is drawn as a box of one cell; ClearTile is what empties a cell.
void Tilemap::SetTile(Vector3Int cell, Sprite* tile, std::uint8_t flips) {
    _cells[cell] = {tile, static_cast<std::uint8_t>(flips & 7)};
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

// Null means either an empty cell or one that was set with a null sprite.
Sprite* Tilemap::GetTile(Vector3Int cell) const {
    auto it = _cells.find(cell);
    return it == _cells.end() ? nullptr : it->second.sprite;
}

std::uint8_t Tilemap::GetFlips(Vector3Int cell) const {
    auto it = _cells.find(cell);
    return it == _cells.end() ? std::uint8_t{kFlipNone} : it->second.flips;
}

// The first row is the top one: of three rows, row 0 lands at y = 2 and row 2 at y = 0. Dots and
// spaces leave a cell as it was, and rows may differ in length. On a bad character the tiles
// placed before it stay.
bool Tilemap::SetRows(const std::vector<std::string>& rows, std::string& error) {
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

Vector2 Tilemap::ParallaxShift(Vector2 viewCenter) const {
    return {(viewCenter.x - parallaxOrigin.x) * (1.0f - parallax.x),
            (viewCenter.y - parallaxOrigin.y) * (1.0f - parallax.y)};
}

Vector2 Tilemap::DrawnSize(const Cell& cell) const {
    Vector2 size = nativeSize && cell.sprite ? cell.sprite->size() : cellSize;
    // A diagonal flip lays the picture on its side, so a 1 x 2 tile covers 2 x 1.
    if (cell.flips & kFlipDiagonal) std::swap(size.x, size.y);
    return size;
}

bool Tilemap::SetGrid(int width, int height, const std::vector<int>& cells, const std::vector<int>& flips,
                      std::string& error) {
    // The signs are tested first because a negative side would turn into a huge unsigned number. A
    // zero width passes only with no cells, so the loop's division by width never runs then.
    if (width < 0 || height < 0 || cells.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        error = "expected width x height cells";
        return false;
    }
    if (!flips.empty() && flips.size() != cells.size()) {
        error = "expected one flip per cell";
        return false;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int entry = cells[i];
        // Entries count from 1 so that 0 can mean "leave this cell alone"; entry 1 is palette[0].
        if (entry == 0) continue;
        if (entry < 0 || entry > static_cast<int>(palette.size())) {
            error = "cell " + std::to_string(i) + ": " + std::to_string(entry) + " is not a palette entry";
            return false;
        }
        // Cells run left to right from the top row. In a grid 4 wide and 3 high, cell 5 is x = 1
        // and y = 3 - 1 - 1 = 1.
        int x = static_cast<int>(i % static_cast<std::size_t>(width));
        int y = height - 1 - static_cast<int>(i / static_cast<std::size_t>(width));
        auto flip = static_cast<std::uint8_t>(flips.empty() ? 0 : flips[i]);
        SetTile({x, y, 0}, palette[static_cast<std::size_t>(entry - 1)], flip);
    }
    return true;
}

// Rebuilds the box and _reach together, after a tile edit or a move of the transform. A map
// without tiles gets a box that is just the object's position.
void Tilemap::Refresh() const {
    if (_boundsValid && _boundsVersion == transform().version()) return;
    Vector3 p = transform().position();
    _bounds = Bounds::Around({p.x, p.y});
    bool first = true;
    _reach = 1;
    for (const auto& [at, cell] : _cells) {
        Vector2 size = DrawnSize(cell);
        // The most cells a tile spans on either axis, rounded up and at least 1: a tile 2.5 units
        // wide on cells of 1 gives 3. Draw widens its column range by this, or large tiles would
        // vanish once their own column left the view.
        _reach = std::max(_reach, static_cast<int>(std::ceil(std::max(size.x / cellSize.x, size.y / cellSize.y))));
        float x0 = static_cast<float>(at.x) * cellSize.x, y0 = static_cast<float>(at.y) * cellSize.y;
        Vector3 lo = transform().TransformPoint({x0, y0, 0});
        Vector3 hi = transform().TransformPoint({x0 + size.x, y0 + size.y, 0});
        // The first tile replaces the starting point, so the object's position does not stretch
        // the box when the tiles lie elsewhere.
        if (first) _bounds = Bounds::Around({lo.x, lo.y});
        first = false;
        _bounds.Encapsulate({lo.x, lo.y});
        _bounds.Encapsulate({hi.x, hi.y});
    }
    _boundsVersion = transform().version();
    _boundsValid = true;
}

Bounds Tilemap::bounds() const {
    // A layer that moves with the view is wherever the view is.
    if (parallax.x != 1.0f || parallax.y != 1.0f) return {{-kFar, -kFar}, {kFar, kFar}};
    Refresh();
    return _bounds;
}

void Tilemap::DrawCell(RenderContext& context, Vector3Int at, const Cell& cell, Vector2 shift) const {
    Vector2 size = DrawnSize(cell);
    float x0 = static_cast<float>(at.x) * cellSize.x, y0 = static_cast<float>(at.y) * cellSize.y;
    auto world = [&](float x, float y) {
        Vector3 p = transform().TransformPoint({x, y, 0});
        // The shift is added after the transform, so it stays in world units whatever the object's
        // rotation or scale.
        return Vector2{p.x + shift.x, p.y + shift.y};
    };
    // Places of the rectangle's corners: bottom-left, bottom-right, top-right, top-left.
    const std::array<Vector2, 4> place{world(x0, y0), world(x0 + size.x, y0), world(x0 + size.x, y0 + size.y),
                                       world(x0, y0 + size.y)};
    Bounds box = Bounds::Around(place[0]);
    for (const Vector2& corner : place) box.Encapsulate(corner);
    // Draw narrows by column only, so this is where tiles above or below the view are dropped.
    if (!box.Intersects(context.viewBounds())) return;
    // Which place each corner of the picture goes to.
    std::array<int, 4> to{0, 1, 2, 3};
    constexpr std::array<int, 4> kTranspose{2, 1, 0, 3}, kMirrorX{1, 0, 3, 2}, kMirrorY{3, 2, 1, 0};
    if (cell.flips & kFlipDiagonal) to = kTranspose;
    // The steps map places, not picture corners, and their order matters: diagonal, then x, then
    // y. Diagonal with x goes from {2, 1, 0, 3} to {3, 0, 1, 2}, a quarter turn clockwise;
    // mirroring first would turn it the other way.
    for (int& corner : to) {
        if (cell.flips & kFlipX) corner = kMirrorX[static_cast<std::size_t>(corner)];
        if (cell.flips & kFlipY) corner = kMirrorY[static_cast<std::size_t>(corner)];
    }
    context.DrawSprite({place[static_cast<std::size_t>(to[0])], place[static_cast<std::size_t>(to[1])],
                        place[static_cast<std::size_t>(to[2])], place[static_cast<std::size_t>(to[3])]},
                       cell.sprite, color, sharedMaterial());
}

void Tilemap::Draw(RenderContext& context) const {
    Vector2 shift = ParallaxShift(context.view().center);
    Bounds seen = context.viewBounds();
    Refresh(); // brings _reach up to date
    // Only the columns the view can reach: cells are ordered by x.
    float minX = 0, maxX = 0;
    const Vector2 corners[4] = {seen.min, {seen.max.x, seen.min.y}, seen.max, {seen.min.x, seen.max.y}};
    // The shift is taken off before going to local space, undoing what DrawCell adds. All four
    // corners are needed because under a rotated transform any of them may have the lowest or
    // highest local x.
    for (int i = 0; i < 4; ++i) {
        Vector3 local = transform().InverseTransformPoint({corners[i].x - shift.x, corners[i].y - shift.y, 0});
        minX = i == 0 ? local.x : std::min(minX, local.x);
        maxX = i == 0 ? local.x : std::max(maxX, local.x);
    }
    float first = std::floor(minX / cellSize.x) - static_cast<float>(_reach);
    float last = std::floor(maxX / cellSize.x) + static_cast<float>(_reach);
    // A zero cell width, for one, gives infinity or NaN here, which cannot be cast to int; nothing
    // is drawn then.
    if (!std::isfinite(first) || !std::isfinite(last)) return;
    constexpr int kLowest = std::numeric_limits<int>::min();
    // The lowest y and z put each key ahead of its whole column. For columns 2 to 8 the range runs
    // from the start of 2 up to the start of 9. The clamp keeps the casts, and the + 1, within
    // int.
    auto from = _cells.lower_bound({static_cast<int>(std::clamp(first, -2.0e9f, 2.0e9f)), kLowest, kLowest});
    auto to = _cells.lower_bound({static_cast<int>(std::clamp(last, -2.0e9f, 2.0e9f)) + 1, kLowest, kLowest});
    for (auto it = from; it != to; ++it) DrawCell(context, it->first, it->second, shift);
}

// "tiles" sorts after both "palette" and "rows", so when both layouts are given, its non-zero
// cells replace those set by "rows".
void Tilemap::Reflect(TypeRegistry& registry) {
    // Fields load in key order, so "palette" is read before "rows" needs it.
    registry.Add<Tilemap, Renderer>("Tilemap")
        .Field("cellSize", &Tilemap::cellSize)
        .Field("color", &Tilemap::color)
        .Field("palette", &Tilemap::palette)
        .Field("nativeSize", &Tilemap::nativeSize)
        .Field("parallax", &Tilemap::parallax)
        .Field("parallaxOrigin", &Tilemap::parallaxOrigin)
        .CustomField("rows",
                     [](Tilemap& map, const nlohmann::json& value, LoadContext& context) {
                         std::vector<std::string> rows;
                         FieldCodec<std::vector<std::string>>::Load(rows, value, context);
                         std::string error;
                         if (!map.SetRows(rows, error)) context.Fail(error);
                     })
        .CustomField("tiles",
                     [](Tilemap& map, const nlohmann::json& value, LoadContext& context) {
                         if (!value.is_object()) context.Fail("expected {\"width\", \"height\", \"cells\"}");
                         CheckKeys(value, {"width", "height", "cells", "flips"}, context);
                         int width = 0, height = 0;
                         std::vector<int> cells, flips;
                         // Checked ahead of the reads below, since indexing a const json object
                         // requires the key to exist. "flips" is optional, and left empty it means
                         // no tile is flipped.
                         for (const char* key : {"width", "height", "cells"}) {
                             if (!value.contains(key)) context.Fail(std::string("missing \"") + key + "\"");
                         }
                         {
                             PathScope scope(context, "width");
                             FieldCodec<int>::Load(width, value["width"], context);
                         }
                         {
                             PathScope scope(context, "height");
                             FieldCodec<int>::Load(height, value["height"], context);
                         }
                         {
                             PathScope scope(context, "cells");
                             FieldCodec<std::vector<int>>::Load(cells, value["cells"], context);
                         }
                         if (value.contains("flips")) {
                             PathScope scope(context, "flips");
                             FieldCodec<std::vector<int>>::Load(flips, value["flips"], context);
                         }
                         std::string error;
                         if (!map.SetGrid(width, height, cells, flips, error)) context.Fail(error);
                     })
        .Method("SetColor", &Tilemap::SetColor)
        .Method("ClearAllTiles", &Tilemap::ClearAllTiles);
}

} // namespace engine
