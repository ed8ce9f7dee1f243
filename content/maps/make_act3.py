#!/usr/bin/env python3
"""Writes act 3 (the castle, scenes 14-18) as editor maps, content/maps/Level14.tmj to Level18.tmj.

Each castle level has its own ground plan, climbing and falling where act 2's caverns keep one
ground line: 14 crosses the moat and walks the gatehouse wall, 15 drops into the dungeon under the
courtyard and climbs out, 16 crosses the great hall under its chandeliers and galleries, 17 runs
the ramparts over their gaps and towers, 18 climbs the keep's tower and crosses the high bridge to
the last gate. The sections build on act 2's (make_act2_maps.py): a castle level moves the ground
line those sections read between sections (`floor`). Run it after changing a section, then re-save
the maps with tiled (scripts/reexport-maps.sh) and re-record the routes:
    python3 content/maps/make_act3.py
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache of the act-2 script beside the maps
import make_act2_maps as cave  # noqa: E402
from make_act2_maps import (DECOR, FACE_L, FACE_R, FILL, FILL_STONES, LADDER, LADDER_TOP, SPIKES, T, TOP_L, TOP_R,
                            WALL, WALL_TOP, WATER, WATER_TOP, file_prop, prop)  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CORE = "#1"
HERO = "#2/HeroBody"  # the hero is the second object of every map
SKY = "#ff1c1626"
CASTLE_TRACK = 2  # index of the castle march in the core's music list below
CASTLE_TRACKS = ["audio/music/level_one.ogg", "audio/music/level_two.ogg", "audio/music/level_castle.ogg"]

# Per scene: the word of its chest, child and switch data, the word of its progress lists (the
# story levels of act 3 are eleven to fifteen).
WORDS = {14: ("Fourteen", "Eleven"), 15: ("Fifteen", "Twelve"), 16: ("Sixteen", "Thirteen"),
         17: ("Seventeen", "Fourteen"), 18: ("Eighteen", "Fifteen")}


class Castle(cave.Level):
    def __init__(self, scene, rows, floor, indoors=True, width=480):
        cave.H = rows
        self.rows = rows
        self.indoors = indoors
        self.vault = 12  # rows from a floor up to its vault
        self.in_dungeon = False  # the sections laid in dungeon stone (see dungeon_stone)
        self.floor(floor)
        cave.WORDS[scene] = WORDS[scene]
        if "Castle" not in cave.OBJECT_LAYERS:
            cave.OBJECT_LAYERS.insert(cave.OBJECT_LAYERS.index("Route"), "Castle")
        super().__init__(scene)
        self.width = width
        self.tiles = {name: [[0] * width for _ in range(rows)] for name, _ in cave.TILE_LAYERS}

    # The ground line -------------------------------------------------------------------------
    def floor(self, row):
        """Moves the ground line the next sections stand on to `row`."""
        self.row = row
        cave.GROUND = row
        cave.SURFACE = row * T
        cave.HERO_Y = row * T - 14

    @property
    def surface(self):
        return self.row * T

    # The cavern sections' defaults were fixed at act 2's ground line: these read the current one.
    def ground(self, c0, c1, top=None, left_edge=False, right_edge=False):
        super().ground(c0, c1, self.row if top is None else top, left_edge, right_edge)

    def decorate(self, c0, c1, row=None, every=4):
        super().decorate(c0, c1, self.row - 1 if row is None else row, every)

    def route(self, action, x, y=None):
        super().route(action, x, self.surface - 14 if y is None else y)

    def chest(self, colour, index, cx, bottom=None, multiple=True):
        super().chest(colour, index, cx, self.surface if bottom is None else bottom, multiple)

    def child(self, index, cx, bottom=None):
        super().child(index, cx, self.surface if bottom is None else bottom)

    def checkpoint(self, cx, bottom=None):
        super().checkpoint(cx, self.surface if bottom is None else bottom)

    def roof(self, c0, c1, low=None):
        """The vault over a section, `vault` rows over its floor; out of doors there is none."""
        if not self.indoors:
            return
        super().roof(c0, c1, self.row - self.vault if low is None else low)

    # Sections of the castle ------------------------------------------------------------------
    def start(self, tour=None):
        self.rock(0, 10, 0, self.rows)
        for r in range(self.row - 11 if self.indoors else 0, self.row + 1):
            self.put("Ground", 9, r, FACE_R)
        self.ground(10, 30)
        self.roof(10, 30)
        self.obj("Core", "LevelCore", "levels/LevelCore", 160, self.surface, point=True, props=[
            prop("Audio:MusicPlayer.soundTracks", CASTLE_TRACKS),
            prop("GameManager.audioTrack", CASTLE_TRACK),
            prop("GameManager.currentGameLevel", self.scene),
            prop("GameManager.currentGameWorld", 3),
            file_prop("HUD:UIManager.chestsCollected", "values/progress/Level%sChestsCollected.json" % self.list_word),
            prop("HUD:UIManager.numberOfLevelChests", 3),
            prop("Main Camera:Camera.backgroundColor", SKY, "color"),
            prop("Main Camera:LightOcclusion.occludeDistance", 260.0)])
        self.obj("Core", "Hero", "hero/Hero", 225, self.surface - 28, 14, 28, props=[
            # The hero's body switches off the far torches and enemies (the game data's distances).
            file_prop("HeroBody:OcclusionManager.gameData", "data/GameManagerData.json"),
            file_prop("HeroBody:OcclusionManager.gamePausedFlag", "values/state/GamePaused.json")])
        # the castle's own backgrounds, swapped in at the start (see backdrop)
        self.obj("Goals", "CaveBackgrounds", "", 208, self.surface - 150, 48, 150, [
            prop("BackgroundTrigger.UpdateBackground",
                 [{"target": CORE + "/Backgrounds:CameraBackgroundController", "method": "SwapBackgrounds"}]),
            prop("BackgroundTrigger.backgroundType", 1),
            prop("BackgroundTrigger.collisionSize", [48, 150]),
            prop("BackgroundTrigger.player", ["Player", "PlayerInvincible"])])
        self.decorate(12, 30)
        self.coins(250, self.surface - 20, 4)
        self.torch(20 * T)
        self.start_surface = self.surface
        self.x = 30

    def backdrop(self):
        """The castle's background set, a hall wall and pillars inside or a night sky over far
        towers outside: placed where the core places its own sets, and made the set the start's
        trigger swaps in, in place of the caves'. Placed last, so no other object's id moves."""
        kind = "world/CastleHall" if self.indoors else "world/CastleNight"
        oid = self.obj("Ambience", kind.split("/")[-1], kind, 160, self.start_surface - 44, point=True)
        core = self.objects["Core"][0]
        core["properties"] = sorted(core["properties"] + [
            prop("Backgrounds:CameraBackgroundController.caveBackgrounds", ["#%d" % oid])], key=lambda p: p["name"])

    def step_up(self, rows, n=8):
        """A sheer wall `rows` high with a ladder up its face; the next sections stand on its top."""
        c0 = self.flat(3, decor=False)
        top = self.row - rows
        for r in range(top - 1, self.row):
            self.put("Ladders", c0 + 2, r, LADDER_TOP if r == top - 1 else LADDER)
        self.floor(top)
        self.ground(c0 + 3, c0 + 3 + n, left_edge=True)
        self.roof(c0 + 3, c0 + 3 + n)
        self.route("up", (c0 + 2) * T + 8, (self.row + rows) * T - 14)
        self.x = c0 + 3 + n
        self.decorate(c0 + 5, self.x)
        return c0

    def step_down(self, rows, n=8):
        """The floor ends at a drop `rows` deep; the hero walks off it."""
        self.put("Ground", self.x - 1, self.row, TOP_R)
        for r in range(self.row + 1, self.rows):
            self.put("Ground", self.x - 1, r, FACE_R)
        self.floor(self.row + rows)
        c0 = self.flat(n)
        self.route("", (c0 + 3) * T)
        return c0

    def battlements(self, c0, c1):
        """Merlons along the top of an outer wall, walked behind."""
        for c in range(c0, c1, 3):
            self.put("Decoration", c, self.row - 1, WALL_TOP)

    def spike_pit(self, c0, n, depth):
        """A pit `n` columns wide and `depth` rows deep below the walk, spikes at its bottom."""
        self.ground(c0, c0 + n, top=self.row + depth)
        for c in range(c0, c0 + n):
            self.put("Spikes", c, self.row + depth - 1, SPIKES)
        for r in range(self.row + 1, self.row + depth):
            self.put("Ground", c0 - 1, r, FACE_R)
            self.put("Ground", c0 + n, r, FACE_L)
        self.put("Ground", c0 - 1, self.row, TOP_R)
        self.put("Ground", c0 + n, self.row, TOP_L)

    def wall_walk(self, gaps, gap=3, span=7, depth=6):
        """A wall-walk broken by gaps down to spikes, each jumped (a wide one with the second jump)."""
        c0 = self.x
        for i in range(gaps):
            self.flat(span, decor=False)
            self.battlements(self.x - span, self.x)
            g = self.x
            self.spike_pit(g, gap, depth)
            self.route("jump", g * T - 28)
            self.route("airjump", g * T + gap * T // 2 - 20)
            self.x += gap
        self.flat(3, decor=False)
        return c0

    def moat(self, n, planks=((2, 5), (8, 11))):
        """Deep water under a broken bridge of planks: jumped plank to plank, swum if missed."""
        c0 = self.x
        depth = 4
        self.ground(c0, c0 + n, top=self.row + depth)
        for c in range(c0, c0 + n):
            self.put("Water", c, self.row + 1, WATER_TOP)
            for r in range(self.row + 2, self.row + depth):
                self.put("Water", c, r, WATER)
        for r in range(self.row + 1, self.row + depth):
            self.put("Ground", c0 - 1, r, FACE_R)
            self.put("Ground", c0 + n, r, FACE_L)
        self.put("Ground", c0 - 1, self.row, TOP_R)
        self.put("Ground", c0 + n, self.row, TOP_L)
        self.route("jump", c0 * T - 24)
        for a, b in planks:
            self.ledge(c0 + a, c0 + b, self.row)
            self.route("jump", (c0 + b) * T - 24)
        self.roof(c0, c0 + n)
        self.x += n
        return c0

    def shaft(self, rows):
        """A hole in the floor down to a lower floor; the hero falls through it."""
        c0 = self.x
        for r in range(self.row + 1, self.row + rows + 1):
            self.put("Ground", c0 - 1, r, FACE_R)
        self.put("Ground", c0 - 1, self.row, TOP_R)
        self.floor(self.row + rows)
        self.ground(c0, c0 + 3)
        self.x += 3
        for r in range(self.row - self.vault, self.row - rows):  # the vault stands over the hole's far side
            self.put("Ground", c0 + 3, r, FACE_L)
        return c0

    def cells(self, n=12, captive=True):
        """A row of cells behind bars along the dungeon's back wall, a prisoner in one."""
        c0 = self.flat(n)
        for c in range(c0 + 1, c0 + n - 1, 4):
            for r in range(self.row - 4, self.row):
                self.put("Decoration", c, r, WALL)
            self.put("Decoration", c, self.row - 5, WALL_TOP)
        if captive:
            self.obj("Ambience", "Captive", "world/Captive", (c0 + 3) * T, self.surface - 24, 16, 24)
        return c0

    def cistern(self, n=8):
        """Flooded floor, swum through."""
        return self.pool(n)

    def tower(self, storeys, width=10, rise=5):
        """The inside of a tower: floors of ledges `rise` rows apart, a ladder up from each on
        alternate sides, a wall to slide on at its back; the way goes on from its top floor."""
        c0 = self.flat(2, decor=False)
        t0 = self.x  # inner columns t0 .. t0 + width - 1
        bottom = self.row
        top = bottom - storeys * rise
        self.ground(t0, t0 + width)
        super().roof(t0, t0 + width, max(top - 8, 1))
        for r in range(max(top - 8, 1), bottom - 3):  # the back wall, open at the floor to walk in
            self.put("Walls", t0 - 1, r, WALL)
        floor = bottom
        for s in range(storeys):
            ladder = t0 + 1 if s % 2 == 0 else t0 + width - 2
            upper = floor - rise
            for r in range(upper - 1, floor):
                self.put("Ladders", ladder, r, LADDER_TOP if r == upper - 1 else LADDER)
            self.ledge(t0, t0 + width, upper)
            self.route("up", ladder * T + 8, floor * T - 14)
            after = t0 + width - 2 if s % 2 == 0 else t0 + 1
            self.route("", after * T + 8, upper * T - 14)
            self.torch((t0 + width // 2) * T, upper * T)
            floor = upper
        self.decor("world/Chandelier", (t0 + 2) * T, (top - 4) * T, 32)  # under the tower's vault, off its torch
        return self.leave_shaft(t0 + width, top)

    def leave_shaft(self, right, top):
        """Out of a climbed shaft at its top: the walk goes on from its right wall at row `top`."""
        self.floor(top)
        self.x = right
        out = self.flat(6)
        for r in range(top + 1, cave.H):
            self.put("Ground", out, r, FACE_L)
        self.route("", (out + 3) * T)
        return out

    def hook_climb(self, storeys, width=8, rise=5):
        """A shaft climbed by hooks: from each floor the hero jumps to a hook by the wall, hangs,
        and jumps on up through the ledges of the next floor."""
        self.flat(2, decor=False)
        t0 = self.x
        bottom = self.row
        top = bottom - storeys * rise
        self.ground(t0, t0 + width)
        super().roof(t0, t0 + width, max(top - 8, 1))
        for r in range(max(top - 8, 1), bottom - 3):
            self.put("Walls", t0 - 1, r, WALL)
        floor = bottom
        for s in range(storeys):
            left = s % 2 == 0
            hook = t0 + 1 if left else t0 + width - 2
            upper = floor - rise
            hx, hy = hook * T + 8, floor * T - 50  # where the hero hangs; the ring is a head higher
            self.obj("Castle", "HangHook", "world/HangHook", hx - 12, hy - 12, 24, 24)
            self.ledge(t0, t0 + width, upper)
            # Stand under it, jump straight up and hang there, then jump on across the shaft.
            self.route("wait 20", hx + (4 if left else -4), floor * T - 14)
            self.route("jump", hx, floor * T - 14)
            self.route("wait 40", hx, floor * T - 14)
            self.route("airjump", hx, hy)
            after = t0 + width - 2 if left else t0 + 1
            self.route("", after * T + 8, upper * T - 14)
            self.torch((t0 + width // 2) * T, upper * T)
            floor = upper
        return self.leave_shaft(t0 + width, top)

    def chimney(self, rows=11):
        """A narrow shaft between two walls climbed by wall jumps: up the far wall, across to the
        near one, and out over the far wall's top."""
        self.flat(2, decor=False)
        left = self.x  # the near wall's column; the shaft's three columns follow, then the far wall
        right = left + 4
        top = self.row - rows
        self.ground(left, right)
        super().roof(left, right, max(top - 6, 1))
        for r in range(max(top - 6, 1), self.row - 3):  # open at its foot to walk in
            self.put("Walls", left, r, WALL)
        for r in range(top + 1, self.row + 1):
            self.tiles["Ground"][r][right] = 0
            self.put("Walls", right, r, WALL)
        self.route("jump", (left + 1) * T + 12)
        self.route("wait 12", right * T - 7)
        self.route("airjump", right * T - 7)
        self.route("wait 12", (left + 1) * T + 7)
        self.route("airjump", (left + 1) * T + 7)
        self.floor(top)
        self.x = right
        out = self.flat(8)
        self.route("", (out + 4) * T)
        return out

    def hall(self, n=30):
        """The great hall: a high vault, a long table, galleries of ledges at both ends, pillars."""
        c0 = self.x
        self.ground(c0, c0 + n)
        super().roof(c0, c0 + n, self.row - 15)
        self.ledge(c0 + 2, c0 + 8, self.row - 4)
        self.ledge(c0 + 5, c0 + 11, self.row - 8)
        self.ledge(c0 + n - 11, c0 + n - 5, self.row - 8)
        self.ledge(c0 + n - 8, c0 + n - 2, self.row - 4)
        self.ledge(c0 + 11, c0 + n - 11, self.row - 11)  # the high gallery under the chandeliers
        for c in range(c0 + 12, c0 + n - 12):
            if c % 4 == 0:
                self.put("Decoration", c, self.row - 1, DECOR[5])
        self.coins((c0 + 11) * T, (self.row - 11) * T - 20, 3)
        self.route("jump 12", (c0 + 2) * T - 8)
        self.route("jump 12", (c0 + 5) * T - 4, (self.row - 4) * T - 14)
        self.route("jump 12", (c0 + 10) * T, (self.row - 8) * T - 14)
        self.route("", (c0 + n - 12) * T, (self.row - 11) * T - 14)
        self.route("", (c0 + n - 4) * T, self.surface - 14)
        for c in (c0 + 9, c0 + n // 2, c0 + n - 9):
            self.decor("world/Chandelier", c * T, (self.row - 14) * T + 16, 32)
        self.x += n
        return c0

    def pillars(self, count=2, n=14, height=3):
        """Stone pillars across the way, jumped over."""
        c0 = self.flat(n)
        for i in range(count):
            p = c0 + 3 + i * (n // count)
            self.block(p, p + 2, self.row - height, self.row)
            self.route("jump", p * T - 30)
        return c0

    def bridge(self, n, depth=10):
        """A high bridge of one-way planks over a chasm whose bottom is spikes."""
        c0 = self.x
        self.spike_pit(c0, n, depth)
        self.ledge(c0, c0 + n, self.row)
        for c in range(c0 + 2, c0 + n, 4):  # a railing
            self.put("Decoration", c, self.row - 1, DECOR[5])
        self.roof(c0, c0 + n)
        self.x += n
        return c0

    def crumbling_gap(self, depth=5):
        """A gap over spikes with a crumbling slab in it; a loose stone rests on the slab's far end
        and falls into the spikes once the slab gives way under the hero."""
        c0 = self.x
        n = 5  # one column of gap, the slab's three, one more
        self.spike_pit(c0, n, depth)
        slab = c0 + 1
        self.obj("Platforms", "CrumblingPlatform", "world/CrumblingPlatform", slab * T, self.surface - 10, 48, 16)
        self.obj("Castle", "LedgeStone", "world/LedgeStone", (slab + 2) * T, self.surface - 16, 16, 16)
        self.route("jump 12", c0 * T - 10)
        self.route("jump", slab * T + 6)
        self.route("airjump", (slab + 2) * T)
        self.roof(c0, c0 + n)
        self.x += n
        return c0

    def loose_stones(self, *xs):
        """Cracked stones in the vault that drop when the hero comes near, then are drawn back up."""
        y = (self.row - self.vault + 2) * T
        for x in xs:
            self.obj("Hazards", "LooseStone", "hazards/LooseStone", x - 8, y, 16, 16,
                     [prop("DetectDistance.target", HERO)])

    def secret_room(self, *args):
        """Act 2's hidden room, its cover drawn as the castle's masonry so it hides in the wall."""
        area = super().secret_room(*args)
        room = next(o for o in self.objects["Goals"] if o["id"] == area)
        cover = "sprites/tiles/castle_dungeon_cover.png" if self.in_dungeon else "sprites/tiles/castle_cover.png"
        room["properties"] = sorted(room["properties"] + [
            # the rows again after the palette: a tilemap takes its cells' pictures when it reads them
            prop("Cover:Tilemap.palette", [cover]),
            prop("Cover:Tilemap.rows", ["000000"] * 4)], key=lambda p: p["name"])
        return area

    def dungeon_stone(self, c0, c1):
        """The masonry of columns c0 .. c1 - 1 laid in the darker, rougher dungeon stone."""
        for row in self.tiles["Ground"]:
            for c in range(c0, min(c1, self.width)):
                if row[c] == FILL + 1:
                    row[c] = FILL_STONES + 1

    # The castle's objects ---------------------------------------------------------------------
    def decor(self, kind, cx, cy, size=24, props=()):
        return self.obj("Castle", kind.split("/")[-1], kind, cx - size / 2, cy - size / 2, size, size, list(props))

    def torch(self, cx, surface=None):
        self.decor("world/Torch", cx, (surface or self.surface) - 50)

    def torches(self, c0, c1, every=12):
        for c in range(c0 + 4, c1, every):
            self.torch(c * T)

    def crossbowman(self, cx, surface=None):
        s = surface or self.surface
        return self.obj("Enemies", "Crossbowman", "enemies/Crossbowman", cx - 12, s - 24, 24, 24)

    def shield_guard(self, cx):
        return self.obj("Enemies", "ShieldGuard", "enemies/ShieldGuard", cx - 12, self.surface - 24, 24, 24)

    def wisp(self, cx, height=60):
        self.obj("Enemies", "Wisp", "enemies/Wisp", cx - 8, self.surface - height - 8, 16, 16)

    def serpent(self, x0, x1, height=60):
        y = self.surface - height
        path = self.obj("Castle", "SerpentPath", "", x0, y)
        self.objects["Castle"][-1]["polyline"] = [{"x": 0, "y": 0}, {"x": x1 - x0, "y": 0}]
        self.obj("Enemies", "BoneSerpent", "enemies/BoneSerpent", x0 - 12, y - 12, 24, 24, [
            prop("Patrol._patrolPoints", ["#%d/P0:Transform" % path, "#%d/P1:Transform" % path])])

    def runes_and_portcullis(self, n=16):
        """Two floor runes and the portcullis they lift, across the way."""
        c0 = self.flat(n)
        door = self.obj("Gates", "Portcullis", "world/Portcullis", (c0 + n - 4) * T - 8, self.surface - 40, 16, 16)
        for c in (c0 + 3, c0 + 7):
            self.obj("Gates", "RunePlate", "world/RunePlate", c * T - 12, self.surface - 24, 24, 24, [
                prop("CollisionTrigger.OnCollisionEvent",
                     [{"target": "#%d:MultipleSequenceController" % door, "method": "TriggerSequenceCount"}])])
        return c0

    def firebar(self, cx, height=86):
        self.obj("Hazards", "Firebar", "hazards/Firebar", cx - 8, self.surface - height - 8, 16, 16)

    def flame_jets(self, cx):
        self.obj("Hazards", "FlameJets", "hazards/FlameJets", cx - 12, self.surface - 24, 24, 24)

    def gargoyle(self, cx, height=90):
        self.decor("hazards/Gargoyle", cx, self.surface - height)

    def watching_eye(self, cx, height=76):
        self.decor("world/WatchingEye", cx, self.surface - height,
                   props=[prop("RotateTowardsBehaviour.target", HERO + ":Transform")])

    def force_field(self, cx):
        self.obj("Items", "ForceFieldPowerUp", "collectibles/ForceFieldPowerUp", cx - 6, self.surface - 16, 12, 12)

    def tree(self, cx, kind=0):
        self.decor("world/CourtyardTree", cx, self.surface - 12, props=[prop("TreeObject.treeType", kind)] if kind else [])

    def foe(self, kind, cx, fight_from=None):
        """An act-1 enemy on the floor; with `fight_from` the route stops there to fight it."""
        size = {"enemies/large/Slime": (16, 14), "enemies/large/Bat": (16, 19), "enemies/large/Frog": (16, 16)}.get(kind, (16, 19))
        bottom = self.surface - (40 if kind in ("enemies/large/Bat", "enemies/large/Hawk") else 0)
        self.box("Enemies", kind.split("/")[-1], kind, cx, bottom, size[0], size[1])
        if fight_from is not None:
            self.route("fight", fight_from)

    # Writing ---------------------------------------------------------------------------------
    def write(self):
        self.backdrop()
        super().write()
        path = os.path.join(HERE, "Level%d.tmj" % self.scene)
        with open(path) as f:
            doc = json.load(f)
        doc["tilesets"] = [{"firstgid": 1, "source": "tilesets/castle.tsj"}]
        # the caverns' rune steps and cracked rock have no castle tiles: their layers stay out
        doc["layers"] = [layer for layer in doc["layers"] if layer.get("name") not in cave.NOT_CASTLE]
        for number, layer in enumerate(doc["layers"], 1):
            layer["id"] = number
        doc["nextlayerid"] = len(doc["layers"]) + 1
        doc["backgroundcolor"] = "#" + SKY[3:]
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


# The levels ---------------------------------------------------------------------------------------

def level14():
    """Over the moat and along the gatehouse wall: a broken bridge, the first crossbowman, a wisp,
    up onto the wall-walk and its gaps, down into the courtyard, runes that lift the portcullis."""
    lv = Castle(14, rows=30, floor=22, indoors=False)
    lv.start()
    c = lv.flat(8, coins=3)
    lv.tree((c + 4) * T)
    lv.moat(14)
    c = lv.flat(10)
    lv.pickup("collectibles/GoldKey", (c + 2) * T, lv.surface - 20)
    lv.foe("enemies/large/Slime", (c + 7) * T, fight_from=(c + 4) * T)
    c = lv.flat(10)
    lv.route("wait 120", c * T)  # a hero flashing after a hit would pass through the chest
    lv.chest("Gold", 0, (c + 3) * T)
    lv.child(1, (c + 7) * T)
    lv.watching_eye((c + 5) * T)
    c = lv.step_up(6)
    lv.force_field(c * T)  # it shields from the bolts on the wall-walk (and would let the hero pass goals by)
    c = lv.x
    lv.wall_walk(2, gap=3)
    lv.torches(c, lv.x)
    lv.crossbowman((lv.x + 6) * T)
    c = lv.flat(10)
    lv.route("fight", (c + 3) * T)
    lv.checkpoint((c + 2) * T)
    lv.wisp((c + 8) * T)
    lv.step_down(6)
    lv.tree((lv.x - 3) * T, kind=1)
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelFourteenSecret")
    c = lv.flat(6)
    lv.decor("world/Sigil", (c + 3) * T, lv.surface - 80, 32)
    lv.gate("Fourteen")
    c = lv.flat(10)
    lv.child(2, (c + 5) * T)
    lv.foe("enemies/large/Knight", (c + 9) * T, fight_from=(c + 7) * T)
    lv.moat(12, planks=((3, 6), (8, 10)))
    c = lv.flat(8)
    lv.checkpoint((c + 4) * T)
    lv.stairs(3, key="collectibles/PurpleKey", child=3)
    c = lv.last_chest()
    lv.gargoyle((c + 8) * T)
    lv.runes_and_portcullis()
    lv.finale()
    return lv


def level15():
    """Down into the dungeon under the courtyard and out again: a shaft, the cells and their
    prisoner, a flooded cistern, a firebar over the way, a shield guard, a bone serpent, a ladder
    back up to the courtyard."""
    lv = Castle(15, rows=40, floor=16)
    lv.start()
    c = lv.flat(10, coins=3)
    lv.torches(c, lv.x)
    lv.foe("enemies/large/Swordsman", (c + 7) * T, fight_from=(c + 4) * T)
    dungeon = lv.shaft(12)
    lv.in_dungeon = True
    lv.vault = 10  # the dungeon's low vault
    c = lv.flat(8)
    lv.pickup("collectibles/GoldKey", (c + 4) * T, lv.surface - 20)
    lv.watching_eye((c + 6) * T)
    c = lv.cells(14)
    lv.decor("world/Chandelier", (c + 9) * T, lv.surface - 120, 32)
    lv.chest("Gold", 0, (c + 7) * T)
    lv.child(1, (c + 11) * T)
    lv.torches(c, lv.x, every=7)
    lv.spike_notch(3)
    c = lv.flat(10)
    lv.shield_guard((c + 7) * T)
    lv.route("fight", (c + 5) * T)
    lv.checkpoint((c + 2) * T)
    lv.cistern(8)
    c = lv.flat(12)
    lv.firebar((c + 6) * T, height=60)
    lv.decor("world/Sigil", (c + 9) * T, lv.surface - 90, 32)
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelFifteenSecret")
    lv.spike_notch(4)
    c = lv.flat(8)
    lv.wisp((c + 5) * T)
    lv.loose_stones((c + 3) * T)
    lv.gate("Fifteen")
    c = lv.cells(12, captive=False)
    lv.child(2, (c + 6) * T)
    lv.serpent((c + 2) * T, (c + 10) * T, height=56)
    lv.pickup("collectibles/Heart", (c + 9) * T, lv.surface - 20)
    lv.step_up(6)
    lv.dungeon_stone(dungeon, lv.x)
    lv.in_dungeon = False
    lv.vault = 12
    lv.step_up(6)
    c = lv.flat(8)
    lv.checkpoint((c + 4) * T)
    lv.crossbowman((c + 7) * T)
    lv.route("fight", (c + 5) * T)
    lv.stairs(3, key="collectibles/PurpleKey", child=3)
    c = lv.last_chest()
    lv.gargoyle((c + 6) * T)
    lv.shield_guard((c + 10) * T)
    lv.route("fight", (c + 8) * T)
    lv.finale()
    return lv


def level16():
    """The great hall: galleries and a high walk under the chandeliers, pillars, flame jets in the
    kitchens, a guard, a serpent over the tables, a firebar and a crossbowman by the last chest."""
    lv = Castle(16, rows=32, floor=26)
    lv.start()
    c = lv.flat(8, coins=3)
    lv.force_field((c + 6) * T)
    lv.pillars(2)
    c = lv.flat(10)
    lv.shield_guard((c + 7) * T)
    lv.route("fight", (c + 5) * T)
    lv.pickup("collectibles/GoldKey", (c + 9) * T, lv.surface - 20)
    c = lv.hall(32)
    lv.serpent((c + 12) * T, (c + 20) * T, height=120)
    lv.torches(c, lv.x, every=8)
    c = lv.flat(10)
    lv.chest("Gold", 0, (c + 3) * T)
    lv.child(1, (c + 7) * T)
    lv.flat(4)
    c = lv.flat(12)
    lv.flame_jets((c + 6) * T)
    lv.checkpoint((c + 2) * T)
    lv.decor("world/Sigil", (c + 9) * T, lv.surface - 100, 32)
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelSixteenSecret")
    c = lv.flat(8)
    lv.wisp((c + 5) * T)
    lv.watching_eye((c + 3) * T)
    lv.gate("Sixteen")
    c = lv.hall(28)
    lv.child(2, (c + 16) * T, bottom=(lv.row - 11) * T)  # on the high gallery
    lv.torches(c, lv.x, every=8)
    lv.pillars(2, height=2)
    lv.chimney()
    c = lv.flat(12)
    lv.checkpoint((c + 2) * T)
    lv.gargoyle((c + 6) * T)
    lv.crossbowman((c + 9) * T)
    lv.route("fight", (c + 7) * T)
    lv.stairs(3, key="collectibles/PurpleKey", child=3)
    c = lv.last_chest()
    lv.firebar((c + 8) * T)
    lv.finale()
    return lv


def level17():
    """The ramparts: wall-walks broken by gaps over spikes, towers climbed and left, a boar and a
    gunner on the walk, a dragon statue, flame jets, a firebar, a guard, a serpent, and a
    crossbowman between the runes and their portcullis before the finale."""
    lv = Castle(17, rows=40, floor=30, indoors=False)
    lv.start()
    c = lv.x
    lv.wall_walk(2, gap=3)
    lv.foe("enemies/large/Gunner", (lv.x + 6) * T)
    c = lv.flat(10)
    lv.route("fight", (c + 3) * T)
    lv.pickup("collectibles/GoldKey", (c + 8) * T, lv.surface - 20)
    lv.box("Hazards", "DragonStatue", "hazards/DragonStatue", (c + 5) * T, lv.surface - 64, 24, 24)
    c = lv.tower(2)
    lv.chest("Gold", 0, (c + 3) * T)
    lv.child(1, (c + 5) * T)
    lv.crumbling_gap()
    lv.flat(3, decor=False)
    lv.wall_walk(2, gap=4)
    c = lv.flat(12)
    lv.torches(c, lv.x)
    lv.flame_jets((c + 6) * T)
    lv.foe("enemies/large/Boar", (c + 10) * T)
    lv.route("fight", (c + 8) * T)
    lv.step_down(8)
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelSeventeenSecret")
    c = lv.flat(10)
    lv.torches(c, lv.x)
    lv.checkpoint((c + 2) * T)
    lv.firebar((c + 6) * T)
    lv.shield_guard((c + 9) * T)
    lv.route("fight", (c + 7) * T)
    lv.gate("Seventeen")
    c = lv.flat(8)
    lv.child(2, (c + 4) * T)
    lv.wisp((c + 6) * T)
    lv.decor("world/Sigil", (c + 2) * T, lv.surface - 90, 32)
    c = lv.tower(2)
    lv.gargoyle((c + 4) * T)
    lv.wall_walk(1, gap=4)
    c = lv.flat(8)
    lv.checkpoint((c + 4) * T)
    lv.watching_eye((c + 6) * T)
    lv.stairs(3, key="collectibles/PurpleKey", child=3)
    c = lv.last_chest()
    lv.serpent((c + 4) * T, (c + 10) * T)
    c = lv.runes_and_portcullis(18)
    lv.crossbowman((c + 10) * T)
    lv.route("fight", (c + 8) * T)
    lv.torches(c, lv.x)
    lv.finale()
    return lv


def level18():
    """The keep: its tower climbed storey by storey, then the high bridge over the chasm to the
    last gate, with all of the castle's foes closer together."""
    lv = Castle(18, rows=52, floor=46)
    lv.start()
    c = lv.flat(8, coins=3)
    lv.shield_guard((c + 6) * T)
    lv.route("fight", (c + 4) * T)
    lv.spike_notch(3)
    c = lv.flat(10)
    lv.foe("enemies/large/Swordsman", (c + 6) * T, fight_from=(c + 3) * T)
    lv.pickup("collectibles/GoldKey", (c + 8) * T, lv.surface - 20)
    c = lv.tower(4)
    lv.route("wait 120", (c + 1) * T)
    lv.chest("Gold", 0, (c + 2) * T)
    lv.child(1, (c + 5) * T)
    c = lv.flat(10)
    lv.torches(c, lv.x)
    lv.flame_jets((c + 5) * T)
    lv.checkpoint((c + 1) * T)
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelEighteenSecret")
    c = lv.flat(8)
    lv.wisp((c + 5) * T)
    lv.force_field((c + 2) * T)
    lv.decor("world/Sigil", (c + 4) * T, lv.surface - 100, 32)
    lv.gate("Eighteen")
    c = lv.hook_climb(2)
    lv.child(2, (c + 4) * T)
    lv.gargoyle((c + 2) * T)
    lv.bridge(14)
    c = lv.flat(10)
    lv.torches(c, lv.x)
    lv.checkpoint((c + 2) * T)
    lv.firebar((c + 6) * T)
    lv.foe("enemies/large/Knight", (c + 9) * T, fight_from=(c + 7) * T)
    lv.bridge(10)
    lv.stairs(3, key="collectibles/PurpleKey", child=3)
    c = lv.last_chest()
    lv.serpent((c + 3) * T, (c + 10) * T)
    lv.watching_eye((c + 9) * T)
    c = lv.runes_and_portcullis(16)
    lv.crossbowman((c + 13) * T)
    lv.torches(c, lv.x)
    lv.finale()
    return lv


def data_files(scene):
    """The level's chest, child and switch data, named after its scene."""
    root = os.path.join(HERE, "..", "data")
    word = WORDS[scene][0]
    for n in ("One", "Two", "Three"):
        for folder, kind, type_, key in (("chests", "Chest", "ChestDataSO", "ChestName"),
                                         ("children", "Child", "NPCDataSO", "NPCName")):
            with open(os.path.join(root, folder, "Level%s%s%s.json" % (word, kind, n)), "w") as f:
                json.dump({"type": type_, "fields": {key: "Level%s%s%s" % (word, kind, n)}}, f, indent=2)
                f.write("\n")
    with open(os.path.join(root, "switches", "Level%sGate.json" % word), "w") as f:
        json.dump({"type": "SwitchDataSO", "fields": {}}, f, indent=2)
        f.write("\n")


def main():
    for make in (level14, level15, level16, level17, level18):
        level = make()
        level.write()
        data_files(level.scene)


if __name__ == "__main__":
    main()
