#!/usr/bin/env python3
"""Writes the level tiles: one 16 x 16 tile sheet per look (meadow for act 1, cavern for act 2,
castle for act 3), every look with the same tile in the same cell, so a map changes its look by
naming another tileset. Also writes the editor's tilesets (content/maps/tilesets/<look>.tsj) with
each tile's role and the slope tiles' collision shapes. Plain pixel art made here.

Run from anywhere: python3 content/sprites/make_tiles.py

Cells (local tile id = row * 8 + column):
   0 ground top, left end      1 ground top        2 ground top, tufted   3 ground top, right end
   4 fill                      5 fill, stones      6 fill, left face      7 fill, right face
   8 ledge left end            9 ledge            10 ledge right end     11 wall
  12 wall top                 13 ladder           14 ladder top          15 slope up (rises to the right)
  16 water surface            17 water            18 spikes              19 lava / bog surface
  20 slope down               21 ground top, both ends  22 block underside  23 ceiling block
  24 grass tuft               25 flowers          26 bush                27 rock
  28 sign post                29 fence            30 mushroom            31 tree trunk
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from pngfile import write_png_rows  # noqa: E402

TILE = 16
COLUMNS = 8
ROWS = 4
CLEAR = (0, 0, 0, 0)
TILESETS = os.path.join(HERE, "..", "maps", "tilesets")
PICTURES = os.path.join(HERE, "tiles")

# The colours of each look; the drawing is the same.
LOOKS = {
    "meadow": {
        "top": (92, 178, 64), "topLight": (150, 214, 86), "topDark": (58, 128, 48),
        "fill": (140, 94, 58), "fillDark": (108, 70, 44), "fillLight": (166, 118, 76), "stone": (150, 140, 128),
        "wood": (176, 120, 62), "woodDark": (112, 72, 36),
        "wall": (150, 150, 160), "wallDark": (98, 98, 112), "mortar": (70, 70, 82),
        "water": (56, 128, 220), "waterLight": (150, 200, 250),
        "lava": (120, 60, 150), "lavaLight": (190, 110, 210),
        "spike": (214, 214, 224), "spikeDark": (120, 120, 136),
        "leaf": (62, 150, 60), "flower": (240, 90, 120), "flower2": (250, 220, 80),
    },
    "cavern": {
        "top": (96, 150, 130), "topLight": (150, 200, 170), "topDark": (60, 104, 94),
        "fill": (72, 78, 104), "fillDark": (52, 56, 80), "fillLight": (96, 104, 134), "stone": (130, 140, 170),
        "wood": (150, 110, 70), "woodDark": (96, 66, 40),
        "wall": (112, 116, 140), "wallDark": (76, 78, 100), "mortar": (44, 46, 62),
        "water": (60, 150, 120), "waterLight": (140, 220, 180),
        "lava": (230, 90, 30), "lavaLight": (255, 200, 60),
        "spike": (200, 210, 230), "spikeDark": (110, 116, 140),
        "leaf": (70, 130, 110), "flower": (120, 220, 240), "flower2": (200, 120, 240),
    },
    "castle": {
        "top": (170, 160, 150), "topLight": (214, 206, 196), "topDark": (120, 112, 104),
        "fill": (120, 72, 64), "fillDark": (90, 50, 46), "fillLight": (150, 96, 84), "stone": (170, 130, 120),
        "wood": (130, 90, 60), "woodDark": (80, 54, 34),
        "wall": (176, 120, 96), "wallDark": (128, 82, 66), "mortar": (72, 44, 40),
        "water": (60, 100, 190), "waterLight": (140, 170, 240),
        "lava": (230, 70, 30), "lavaLight": (255, 190, 60),
        "spike": (220, 220, 220), "spikeDark": (120, 110, 110),
        "leaf": (90, 120, 70), "flower": (230, 60, 60), "flower2": (240, 200, 90),
    },
}

# The role of each cell, written into the tileset so the editor shows it and a map can check it.
ROLES = {
    0: "ground", 1: "ground", 2: "ground", 3: "ground", 4: "ground", 5: "ground", 6: "ground", 7: "ground",
    8: "oneway", 9: "oneway", 10: "oneway", 11: "wall", 12: "wall", 13: "ladder", 14: "ladder",
    15: "slope", 16: "water", 17: "water", 18: "hazard", 19: "lava", 20: "slope", 21: "ground",
    22: "ground", 23: "ceiling",
}


def rgba(color, alpha=255):
    return tuple(color[:3]) + (alpha,)


def noise(x, y, salt):
    """A fixed speckle in 0..255, the same every run."""
    h = (x * 374761393 + y * 668265263 + salt * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) & 0xFF


def blank():
    return [[CLEAR] * TILE for _ in range(TILE)]


def fill_pixel(p, x, y, salt):
    n = noise(x, y, salt)
    if n < 14:
        return rgba(p["fillDark"])
    if n > 246:
        return rgba(p["fillLight"])
    return rgba(p["fill"])


def fill_tile(p, salt, stones=False, left=False, right=False):
    t = [[fill_pixel(p, x, y, salt) for x in range(TILE)] for y in range(TILE)]
    if stones:
        for cx, cy, r in ((4, 5, 2.6), (11, 11, 3.0), (12, 3, 2.0)):
            for y in range(TILE):
                for x in range(TILE):
                    d = (x - cx) ** 2 + (y - cy) ** 2
                    if d <= r * r:
                        t[y][x] = rgba(p["stone"]) if d < (r - 0.9) ** 2 else rgba(p["fillDark"])
    for y in range(TILE):
        if left:
            t[y][0] = t[y][1] = rgba(p["fillDark"])
        if right:
            t[y][15] = t[y][14] = rgba(p["fillDark"])
    return t


def ground_top(p, salt, left=False, right=False, tufts=False):
    t = fill_tile(p, salt, left=left, right=right)
    for x in range(TILE):
        depth = 4 + (1 if noise(x, 0, salt) % 3 == 0 else 0)
        for y in range(depth):
            t[y][x] = rgba(p["topLight"] if y == 0 else p["top"])
        t[depth][x] = rgba(p["topDark"])
    if tufts:
        for x in (3, 4, 10, 11, 12):
            t[0][x] = rgba(p["topLight"])
    # Rounded ends so a step or a pit edge reads at a glance.
    for end, xs in ((left, (0, 1)), (right, (15, 14))):
        if end:
            for y in range(0, 6):
                t[y][xs[0]] = rgba(p["topDark"]) if y > 0 else CLEAR
            t[0][xs[1]] = rgba(p["top"])
    return t


def ledge(p, left=False, right=False):
    # A plank held by a bracket below: thin on top, the hero jumps up through it.
    t = blank()
    for x in range(TILE):
        for y in range(0, 5):
            c = p["wood"] if y in (1, 2) else p["woodDark"]
            if y == 0:
                c = p["topLight"] if noise(x, y, 8) % 4 else p["wood"]
            t[y][x] = rgba(c)
        if x % 8 == 7:
            t[2][x] = rgba(p["woodDark"])
    for y in range(5, 9):
        for x in (6, 9):
            t[y][x] = rgba(p["woodDark"])
    if left:
        for y in range(5):
            t[y][0] = CLEAR
    if right:
        for y in range(5):
            t[y][15] = CLEAR
    return t


def wall(p, top=False):
    t = [[rgba(p["wall"]) for _ in range(TILE)] for _ in range(TILE)]
    for y in range(TILE):
        row_shift = 0 if (y // 4) % 2 == 0 else 4
        for x in range(TILE):
            if y % 4 == 3 or (x + row_shift) % 8 == 0:
                t[y][x] = rgba(p["mortar"])
            elif noise(x, y, 11) < 30:
                t[y][x] = rgba(p["wallDark"])
    if top:
        for x in range(TILE):
            t[0][x] = rgba(p["topLight"])
            t[1][x] = rgba(p["top"])
            t[2][x] = rgba(p["topDark"])
    return t


def ladder(p, top=False):
    # Two rails and four rungs: the one thing in the level with that shape.
    t = blank()
    for y in range(TILE):
        for x in (2, 3, 12, 13):
            t[y][x] = rgba(p["woodDark"] if x in (2, 13) else p["wood"])
    for rung in (1, 5, 9, 13):
        for x in range(4, 12):
            t[rung][x] = rgba(p["wood"])
            t[rung + 1][x] = rgba(p["woodDark"])
    if top:
        for y in range(0, 3):
            for x in range(4, 12):
                t[y][x] = CLEAR
        for x in (2, 3, 12, 13):
            t[0][x] = rgba(p["topLight"])
    return t


def water(p, surface):
    t = [[rgba(p["water"], 170) for _ in range(TILE)] for _ in range(TILE)]
    for y in range(TILE):
        for x in range(TILE):
            if noise(x, y, 17) < 12:
                t[y][x] = rgba(p["waterLight"], 170)
    if surface:
        for x in range(TILE):
            crest = 3 + (1 if (x // 4) % 2 else 0)
            for y in range(crest):
                t[y][x] = CLEAR
            t[crest][x] = rgba(p["waterLight"], 230)
    return t


def spikes(p):
    # Two steel points on a plate, lit from the left.
    t = blank()
    for base in (0, 8):
        for y in range(2, 14):
            half = (y - 2) * 4.0 / 11
            for x in range(TILE):
                offset = x + 0.5 - (base + 4)
                if abs(offset) <= half:
                    t[y][x] = rgba(p["spike"] if offset < 0 else p["spikeDark"])
    for x in range(TILE):
        t[14][x] = t[15][x] = rgba(p["spikeDark"])
    return t


def lava(p):
    t = [[rgba(p["lava"]) for _ in range(TILE)] for _ in range(TILE)]
    for y in range(TILE):
        for x in range(TILE):
            if noise(x, y, 19) < 40:
                t[y][x] = rgba(p["lavaLight"])
    for x in range(TILE):
        crest = 4 + (1 if (x // 3) % 2 else 0)
        for y in range(crest):
            t[y][x] = CLEAR
        t[crest][x] = rgba(p["lavaLight"])
    return t


def slope(p, up):
    # Solid below the diagonal: rising to the right (up) or falling to it.
    t = blank()
    for y in range(TILE):
        for x in range(TILE):
            surface = TILE - 1 - x if up else x  # the first solid row at this column
            if y >= surface:
                if y - surface < 1:
                    t[y][x] = rgba(p["topLight"])
                elif y - surface < 4:
                    t[y][x] = rgba(p["top"])
                elif y - surface < 5:
                    t[y][x] = rgba(p["topDark"])
                else:
                    t[y][x] = fill_pixel(p, x, y, 15)
    return t


def underside(p):
    t = fill_tile(p, 22)
    for x in range(TILE):
        t[15][x] = rgba(p["fillDark"])
        t[14][x] = rgba(p["fillDark"]) if noise(x, 14, 22) % 2 else t[14][x]
    return t


def ceiling(p):
    t = wall(p)
    for x in range(TILE):
        t[15][x] = rgba(p["mortar"])
        if x % 4 == 1:
            t[14][x] = rgba(p["mortar"])
    return t


def sprite(draw):
    t = blank()
    for y in range(TILE):
        for x in range(TILE):
            c = draw(x, y)
            if c:
                t[y][x] = rgba(c)
    return t


def decorations(p):
    def tuft(x, y):
        if y >= 9 and (x in (3, 4, 7, 8, 11, 12)) and y >= 9 + abs(x - 8) // 2:
            return p["topLight"] if x % 4 == 3 else p["top"]
        return None

    def flowers(x, y):
        for fx, fy, c in ((4, 8, p["flower"]), (11, 10, p["flower2"])):
            if abs(x - fx) + abs(y - fy) == 1:
                return c
            if x == fx and fy < y < 16:
                return p["topDark"]
        return None

    def bush(x, y):
        d = ((x - 7.5) / 7.5) ** 2 + ((y - 11) / 5.5) ** 2
        if d <= 1:
            return p["topLight"] if noise(x, y, 26) < 50 else p["leaf"]
        return None

    def rock(x, y):
        d = ((x - 7.5) / 7) ** 2 + ((y - 12) / 4.5) ** 2
        if d <= 1 and y < 16:
            return p["stone"] if y < 12 else p["fillDark"]
        return None

    def sign(x, y):
        if 2 <= x <= 13 and 3 <= y <= 8:
            return p["woodDark"] if x in (2, 13) or y in (3, 8) else p["wood"]
        if 7 <= x <= 8 and y > 8:
            return p["woodDark"]
        return None

    def fence(x, y):
        if x in (2, 3, 12, 13) and y >= 5:
            return p["wood"] if x in (2, 12) else p["woodDark"]
        if y in (7, 8, 12) :
            return p["wood"]
        return None

    def mushroom(x, y):
        if 4 <= x <= 11 and 6 <= y <= 9 and ((x - 7.5) / 4) ** 2 + ((y - 9) / 3.5) ** 2 <= 1:
            return (255, 255, 255) if noise(x, y, 30) < 60 else p["flower"]
        if 6 <= x <= 9 and 10 <= y < 16:
            return (236, 226, 206)
        return None

    def trunk(x, y):
        if 4 <= x <= 11:
            return p["woodDark"] if x in (4, 11) or noise(x, y, 31) < 40 else p["wood"]
        return None

    return [sprite(f) for f in (tuft, flowers, bush, rock, sign, fence, mushroom, trunk)]


def tiles_of(p):
    return [
        ground_top(p, 0, left=True), ground_top(p, 1), ground_top(p, 2, tufts=True), ground_top(p, 3, right=True),
        fill_tile(p, 4), fill_tile(p, 5, stones=True), fill_tile(p, 6, left=True), fill_tile(p, 7, right=True),
        ledge(p, left=True), ledge(p), ledge(p, right=True), wall(p),
        wall(p, top=True), ladder(p), ladder(p, top=True), slope(p, up=True),
        water(p, True), water(p, False), spikes(p), lava(p),
        slope(p, up=False), ground_top(p, 21, left=True, right=True), underside(p), ceiling(p),
    ] + decorations(p)


# The castle draws its own tiles in the same cells: dressed stone blocks laid in courses (ashlar),
# paved walk tops, brick walls, merlons for the wall-walks and darker vault stone overhead.
CASTLE = {
    "stone": (150, 144, 134), "stoneLight": (188, 182, 168), "stoneDark": (112, 106, 100),
    "mortar": (58, 54, 56), "pave": (172, 164, 150), "paveLight": (212, 204, 188),
    "vault": (92, 88, 96), "vaultLight": (120, 116, 124), "vaultDark": (62, 60, 68),
    "brick": (140, 74, 58), "brickLight": (172, 98, 76), "brickDark": (100, 52, 44),
    "iron": (64, 66, 76), "ironLight": (130, 134, 150), "straw": (196, 170, 92), "strawDark": (150, 124, 60),
}


def ashlar(salt, course=8, light="stoneLight", face="stone", dark="stoneDark", mortar="mortar"):
    """Two courses of dressed blocks a tile wide, the upper offset by half a block: each block lit
    on its top and left edge, shadowed on its bottom and right, its face a touch different."""
    c = CASTLE
    t = blank()
    for y in range(TILE):
        row = y // course
        shift = 0 if row % 2 == 0 else TILE // 2
        for x in range(TILE):
            bx = (x + shift) % TILE
            by = y % course
            if by == course - 1 or bx == TILE - 1:
                t[y][x] = rgba(c[mortar])
            elif by == 0 or bx == 0:
                t[y][x] = rgba(c[light])
            elif by == course - 2 or bx == TILE - 2:
                t[y][x] = rgba(c[dark])
            else:
                n = noise(x, y, salt)
                block = noise((x + shift) // TILE, row, salt + 40) % 3
                base = c[face]
                tone = tuple(min(255, max(0, v + (block - 1) * 6)) for v in base)
                t[y][x] = rgba(c[dark]) if n < 18 else rgba(tone)
    return t


def castle_fill(salt, left=False, right=False):
    t = ashlar(salt)
    for y in range(TILE):
        if left:
            t[y][0] = rgba(CASTLE["mortar"])
            t[y][1] = rgba(CASTLE["stoneDark"])
        if right:
            t[y][15] = rgba(CASTLE["mortar"])
            t[y][14] = rgba(CASTLE["stoneDark"])
    return t


def castle_dungeon(salt):
    # Rough dark stone with a damp streak: the cellars' and vaults' masonry.
    t = ashlar(salt, course=5, light="vaultLight", face="vault", dark="vaultDark")
    for y in range(TILE):
        if noise(7, y, salt) % 4 == 0:
            t[y][7] = rgba(CASTLE["vaultDark"])
    return t


def castle_top(salt, left=False, right=False):
    """A paved walk: a flagstone course on top of the masonry."""
    c = CASTLE
    t = castle_fill(salt, left=left, right=right)
    for x in range(TILE):
        for y in range(5):
            t[y][x] = rgba(c["paveLight"] if y == 0 else c["pave"] if y < 4 else c["mortar"])
        if x % 8 == 4:
            for y in range(1, 4):
                t[y][x] = rgba(c["stoneDark"])
    for end, xs in ((left, (0, 1)), (right, (15, 14))):
        if end:
            t[0][xs[0]] = CLEAR
            for y in range(1, 5):
                t[y][xs[0]] = rgba(c["stoneDark"])
            t[0][xs[1]] = rgba(c["pave"])
    return t


def castle_brick(top=False):
    """The brick of the inner walls (chimneys, towers, cells): small courses, plainly not ashlar."""
    c = CASTLE
    t = [[rgba(c["brick"]) for _ in range(TILE)] for _ in range(TILE)]
    for y in range(TILE):
        shift = 0 if (y // 4) % 2 == 0 else 4
        for x in range(TILE):
            if y % 4 == 3 or (x + shift) % 8 == 0:
                t[y][x] = rgba(c["mortar"])
            elif y % 4 == 0:
                t[y][x] = rgba(c["brickLight"])
            elif noise(x, y, 11) < 30:
                t[y][x] = rgba(c["brickDark"])
    if top:
        for x in range(TILE):
            t[0][x] = rgba(c["paveLight"])
            t[1][x] = rgba(c["pave"])
            t[2][x] = rgba(c["mortar"])
    return t


def merlon():
    """One merlon of a crenellated wall top: a capped block, the gaps between merlons open."""
    c = CASTLE
    t = blank()
    body = ashlar(12)
    for y in range(2, TILE):
        for x in range(2, 14):
            t[y][x] = body[y][x]
        t[y][1] = t[y][14] = rgba(c["mortar"])
    for x in range(1, 15):
        t[0][x] = rgba(c["mortar"])
        t[1][x] = rgba(c["paveLight"])
        t[2][x] = rgba(c["pave"])
        t[3][x] = rgba(c["mortar"])
    # an arrow slit
    for y in range(6, 12):
        t[y][7] = t[y][8] = rgba((24, 20, 28))
    return t


def castle_underside():
    # The vault's lowest course: dark stone with a shadow line along its foot.
    t = castle_dungeon(22)
    for x in range(TILE):
        t[15][x] = rgba(CASTLE["vaultDark"])
        t[14][x] = rgba(CASTLE["mortar"]) if x % 5 else t[14][x]
    return t


def castle_slope(up):
    c = CASTLE
    t = blank()
    body = ashlar(15)
    for y in range(TILE):
        for x in range(TILE):
            surface = TILE - 1 - x if up else x
            if y >= surface:
                d = y - surface
                t[y][x] = rgba(c["paveLight"]) if d < 1 else rgba(c["pave"]) if d < 3 else \
                    rgba(c["mortar"]) if d < 4 else body[y][x]
    return t


def castle_decorations(p):
    c = CASTLE
    straw_tuft, flowers, bush, _rock, sign, _fence, _mushroom, trunk = decorations(p)

    def rubble(x, y):
        # A fallen block, cut square: not a round field rock.
        if 3 <= x <= 12 and 10 <= y <= 15:
            if y == 10 or x == 3:
                return c["stoneLight"]
            return c["stoneDark"] if x == 12 or y == 15 else c["stone"]
        if 12 <= x <= 14 and 13 <= y <= 15:
            return c["stoneDark"]
        return None

    def railing(x, y):
        # Iron bars with a top rail and spear points.
        if y in (5, 6):
            return c["ironLight"] if y == 5 else c["iron"]
        if x % 4 == 1 and y >= 3:
            return c["ironLight"] if y == 3 else c["iron"]
        return None

    def candle(x, y):
        if 7 <= x <= 8 and 5 <= y <= 7:
            return (255, 210, 90) if y < 7 else (255, 140, 40)
        if 6 <= x <= 9 and 8 <= y <= 13:
            return (232, 226, 206)
        if 4 <= x <= 11 and 14 <= y <= 15:
            return c["iron"]
        return None

    def straw(x, y):
        if y >= 11 and (x * 5 + y * 3) % 4 == 0 and abs(x - 8) <= (y - 9) * 1.4:
            return c["straw"] if x % 3 else c["strawDark"]
        return None

    del straw_tuft
    return [sprite(straw), flowers, bush, sprite(rubble), sign, sprite(railing), sprite(candle), trunk]


def castle_tiles(p):
    return [
        castle_top(0, left=True), castle_top(1), castle_top(2), castle_top(3, right=True),
        castle_fill(4), castle_dungeon(5), castle_fill(6, left=True), castle_fill(7, right=True),
        ledge(p, left=True), ledge(p), ledge(p, right=True), castle_brick(),
        merlon(), ladder(p), ladder(p, top=True), castle_slope(up=True),
        water(p, True), water(p, False), spikes(p), lava(p),
        castle_slope(up=False), castle_top(21, left=True, right=True), castle_underside(), castle_dungeon(23),
    ] + castle_decorations(p)


def tileset(look):
    """The editor's tileset: the picture, each tile's role, the slopes' shapes."""
    tiles = []
    for tile_id in range(COLUMNS * ROWS):
        entry = {"id": tile_id, "properties": [{"name": "role", "type": "string", "value": ROLES.get(tile_id, "decor")}]}
        if tile_id in (15, 20):
            points = [{"x": 0, "y": 16}, {"x": 16, "y": 0}, {"x": 16, "y": 16}] if tile_id == 15 else \
                     [{"x": 0, "y": 0}, {"x": 16, "y": 16}, {"x": 0, "y": 16}]
            entry["properties"].append({"name": "physics", "type": "string", "value": "slope"})
            entry["objectgroup"] = {"draworder": "index", "id": 2, "name": "", "opacity": 1, "type": "objectgroup",
                                    "visible": True, "x": 0, "y": 0,
                                    "objects": [{"id": 1, "name": "", "type": "", "x": 0, "y": 0, "width": 0,
                                                 "height": 0, "rotation": 0, "visible": True, "polygon": points}]}
        tiles.append(entry)
    return {
        "type": "tileset", "version": "1.8", "tiledversion": "1.8.2", "name": look,
        "tilewidth": TILE, "tileheight": TILE, "tilecount": COLUMNS * ROWS, "columns": COLUMNS,
        "image": "../../sprites/tiles/%s.png" % look,
        "imagewidth": COLUMNS * TILE, "imageheight": ROWS * TILE, "margin": 0, "spacing": 0,
        "tiles": tiles,
    }


def main():
    os.makedirs(PICTURES, exist_ok=True)
    os.makedirs(TILESETS, exist_ok=True)
    for look, palette in LOOKS.items():
        tiles = castle_tiles(palette) if look == "castle" else tiles_of(palette)
        assert len(tiles) == COLUMNS * ROWS
        rows = []
        for row in range(ROWS):
            for y in range(TILE):
                line = []
                for column in range(COLUMNS):
                    line += tiles[row * COLUMNS + column][y]
                rows.append(line)
        write_png_rows(os.path.join(PICTURES, look + ".png"), COLUMNS * TILE, ROWS * TILE, rows)
        if look == "castle":  # the cover over the castle's hidden rooms: its masonry
            write_png_rows(os.path.join(PICTURES, "castle_cover.png"), TILE, TILE, castle_fill(4))
            write_png_rows(os.path.join(PICTURES, "castle_dungeon_cover.png"), TILE, TILE, castle_dungeon(5))
        with open(os.path.join(TILESETS, look + ".tsj"), "w") as f:
            json.dump(tileset(look), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
