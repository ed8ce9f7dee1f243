#!/usr/bin/env python3
"""Writes the act 2 maps, content/maps/Level8.tmj to Level12.tmj (scenes 8-12, underground).

Each level is a row of sections laid left to right on one ground line (row 17), under a rock roof,
between two rock cliffs. The maps are ordinary editor maps: open and change them in the editor
afterwards if you like, or change a section here and run it again:
    python3 content/maps/make_act2_maps.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
H = 24          # tiles high
GROUND = 17     # the row of the ground's top
T = 16          # tile size in map pixels
SURFACE = GROUND * T      # map y of the ground's top
HERO_Y = SURFACE - 14     # map y of a route point on the ground (the hero's centre)

# Tile ids of the cavern tileset (gid = id + 1).
TOP_L, TOP, TOP_TUFT, TOP_R, FILL, FILL_STONES, FACE_L, FACE_R = range(8)
LEDGE_L, LEDGE, LEDGE_R, WALL, WALL_TOP, LADDER, LADDER_TOP, SLOPE_UP = range(8, 16)
WATER_TOP, WATER, SPIKES, LAVA, SLOPE_DOWN, TOP_SINGLE, UNDERSIDE, CEILING = range(16, 24)
DECOR = list(range(24, 32))

TILE_LAYERS = [("Ground", "ground"), ("Ledges", "oneway"), ("Ladders", "ladder"), ("Ceilings", "ceiling"),
               ("Water", "water"), ("Spikes", "hazard"), ("Lava", "lava"), ("PhaseA", "oneway"), ("PhaseB", "oneway"),
               ("Walls", "wall"), ("Decoration", None), ("Steps", "toggled"), ("Cracked", "breakable")]
# Layers whose colliders start switched off (a TogglePlatforms switches them on).
NOT_SOLID = {"Steps"}
NOT_CASTLE = {"Steps", "Cracked"}  # cavern-only layers (act 3 reuses these sections)
# Tiles of the second tileset, tilesets/cavetiles.tsj (gid = CAVE_TILES + id).
CAVE_TILES = 33
LIGHT_STEP, CRACKED_ROCK = range(2)
PHASE_A, PHASE_B = "#layer-8:Tilemap", "#layer-9:Tilemap"  # the layers' scene ids follow their order
OBJECT_LAYERS = ["Core", "Items", "Goals", "Gates", "Platforms", "Hazards", "Enemies", "Ambience", "Route"]

CORE = "#1"
TIP = [{"target": CORE + "/HUD:DialogueManager", "method": "ShowDialogue"}]

# Per scene: the word of its chest and child data, the word of its progress lists (scene 8 keeps
# the sixth story lists: the story levels of act 2 are six to ten).
WORDS = {8: ("Eight", "Six"), 9: ("Nine", "Seven"), 10: ("Ten", "Eight"), 11: ("Eleven", "Nine"),
         12: ("Twelve", "Ten")}


def prop(name, value, kind=None):
    if kind is None:
        kind = {bool: "bool", int: "int", float: "float"}.get(type(value), "string")
        if isinstance(value, (list, dict)):
            value = json.dumps(value)
    return {"name": name, "type": kind, "value": value}


def file_prop(name, path):
    return prop(name, "../" + path, "file")


class Level:
    def __init__(self, scene):
        self.scene = scene
        self.width = 400  # room to lay sections in; the finale's cliff sets the real width
        self.tiles = {name: [[0] * self.width for _ in range(H)] for name, _ in TILE_LAYERS}
        self.objects = {name: [] for name in OBJECT_LAYERS}
        self.next_id = 1
        self.x = 0  # the next section's first column
        self.data_word, self.list_word = WORDS[scene]

    # Tiles ---------------------------------------------------------------------------------
    def put(self, layer, col, row, tile):
        if 0 <= col < self.width and 0 <= row < H:
            self.tiles[layer][row][col] = tile + 1

    def put_cave_tile(self, layer, col, row, tile):
        if 0 <= col < self.width and 0 <= row < H:
            self.tiles[layer][row][col] = CAVE_TILES + tile

    def flat_roof(self, c0, c1, bottom):
        """A roof with a level underside at row `bottom`, where a jump must not bump a ragged one."""
        for c in range(c0, c1):
            for r in range(0, GROUND - 8):
                self.tiles["Ground"][r][c] = 0
            self.rock(c, c + 1, 0, bottom)
            self.put("Ground", c, bottom, UNDERSIDE)

    def rock(self, c0, c1, r0, r1):
        """Solid rock over columns c0..c1-1 and rows r0..r1-1 (fill only)."""
        for c in range(c0, c1):
            for r in range(r0, r1):
                self.put("Ground", c, r, FILL_STONES if (c * 7 + r * 3) % 11 == 0 else FILL)

    def ground(self, c0, c1, top=GROUND, left_edge=False, right_edge=False):
        """Ground whose surface is `top`, filled down to the map's bottom."""
        self.rock(c0, c1, top + 1, H)
        for c in range(c0, c1):
            tile = TOP_TUFT if c % 5 == 2 else TOP
            if c == c0 and left_edge:
                tile = TOP_L
            if c == c1 - 1 and right_edge:
                tile = TOP_R
            self.put("Ground", c, top, tile)
        if left_edge:
            for r in range(top + 1, H):
                self.put("Ground", c0, r, FACE_L)
        if right_edge:
            for r in range(top + 1, H):
                self.put("Ground", c1 - 1, r, FACE_R)

    def roof(self, c0, c1, low=5):
        for c in range(c0, c1):
            bottom = low + (1 if (c * 13) % 7 == 0 else 0) - (1 if (c * 5) % 9 == 0 else 0)
            self.rock(c, c + 1, 0, bottom)
            self.put("Ground", c, bottom, UNDERSIDE)

    def block(self, c0, c1, r0, r1):
        """A rock mass hanging or standing: top row r0 with edges, underside r1 - 1."""
        self.rock(c0, c1, r0, r1)
        for c in range(c0, c1):
            self.put("Ground", c, r0, TOP_L if c == c0 else TOP_R if c == c1 - 1 else TOP)
            self.put("Ground", c, r1 - 1, UNDERSIDE)

    def ledge(self, c0, c1, row):
        for c in range(c0, c1):
            self.put("Ledges", c, row, LEDGE_L if c == c0 else LEDGE_R if c == c1 - 1 else LEDGE)

    def decorate(self, c0, c1, row=GROUND - 1, every=4):
        for c in range(c0, c1):
            if (c * 7) % every == 0:
                self.put("Decoration", c, row, DECOR[(c * 3) % len(DECOR)] if (c * 3) % 8 != 4 else DECOR[3])

    # Objects -------------------------------------------------------------------------------
    def obj(self, layer, name, kind, x, y, w=0, h=0, props=(), point=False):
        oid = self.next_id
        self.next_id += 1
        o = {"height": h, "id": oid, "name": name, "rotation": 0, "type": kind, "visible": True, "width": w,
             "x": x, "y": y}
        if point:
            o["point"] = True
        if props:
            o["properties"] = sorted(props, key=lambda p: p["name"])
        self.objects[layer].append(o)
        return oid

    def box(self, layer, name, kind, cx, bottom, w, h, props=()):
        """An object by its centre column (map x) standing on `bottom` (map y)."""
        return self.obj(layer, name, kind, cx - w / 2, bottom - h, w, h, props)

    def route(self, action, x, y=HERO_Y):
        self.obj("Route", action, "", x, y, point=True)

    def coins(self, x, y, n, step=16):
        for i in range(n):
            self.obj("Items", "Coin", "collectibles/Coin", x + i * step, y, 12, 12)

    def pickup(self, kind, x, y):
        self.obj("Items", kind.split("/")[-1], kind, x, y, 12, 12)

    def chest(self, colour, index, cx, bottom=SURFACE, multiple=True):
        number = ["One", "Two", "Three"][index]
        self.box("Goals", colour + "Chest", "world/Chest", cx, bottom, 24, 20, [
            prop("Chest.OnTipEvent", TIP),
            file_prop("Chest.chestConfigData", "data/chests/%sChestConfig.json" % colour),
            file_prop("Chest.chestData", "data/chests/Level%sChest%s.json" % (self.data_word, number)),
            file_prop("Chest.chestsCollectedData", "values/progress/Level%sChestsCollected.json" % self.list_word),
            file_prop("Chest.collectiblesData", "data/drops/%sChest.json" % colour),
            prop("Chest.spawnMutipleCollectibles", multiple)])

    def child(self, index, cx, bottom=SURFACE):
        number = ["One", "Two", "Three"][index - 1]
        self.box("Goals", "Child%d" % index, "world/Child", cx, bottom, 16, 24, [
            prop("NonPlayerCharacter.OnTipEvent", TIP),
            prop("NonPlayerCharacter.index", index),
            file_prop("NonPlayerCharacter.kidsRescuedData", "values/progress/Level%sKidsRescued.json" % self.list_word),
            file_prop("NonPlayerCharacter.npcData", "data/children/Level%sChild%s.json" % (self.data_word, number))])

    def checkpoint(self, cx, bottom=SURFACE):
        self.box("Goals", "Checkpoint", "world/Checkpoint", cx, bottom, 16, 40)

    def enemy(self, kind, cx, bottom=SURFACE, props=()):
        size = {"enemies/large/Slime": (16, 14), "enemies/large/Slime": (16, 14), "enemies/large/Bat": (16, 16)}.get(kind, (16, 19))
        return self.box("Enemies", kind.split("/")[-1], kind, cx, bottom, size[0], size[1], props)

    def hazard(self, kind, cx, bottom, w=16, h=16, props=()):
        return self.box("Hazards", kind.split("/")[-1], kind, cx, bottom, w, h, props)

    # Sections ------------------------------------------------------------------------------
    # Each takes its columns from self.x on and moves self.x past them.

    def start(self, audio_track, camera_layers=False):
        self.rock(0, 10, 0, H)
        for r in range(6, GROUND + 1):
            self.put("Ground", 9, r, FACE_R)
        self.ground(10, 30)
        self.roof(10, 30)
        self.obj("Core", "LevelCore", "levels/LevelCore", 160, SURFACE, point=True, props=[
            prop("GameManager.audioTrack", audio_track),
            prop("GameManager.currentGameLevel", self.scene),
            prop("GameManager.currentGameWorld", 2),
            file_prop("HUD:UIManager.chestsCollected",
                      "values/progress/Level%sChestsCollected.json" % self.list_word),
            prop("HUD:UIManager.numberOfLevelChests", 3),
            prop("Main Camera:Camera.backgroundColor", "#ff1c1a2a", "color")])
        self.obj("Core", "Hero", "hero/Hero", 225, SURFACE - 28, 14, 28)
        core = self.objects["Core"][0]
        self.obj("Ambience", "CaveBackdrop", "world/CaveBackdrop", 0, SURFACE, point=True,
                 props=[prop("TilemapParallax._camera", "#1/Main Camera")])
        if camera_layers:
            band = self.obj("Ambience", "CrystalBand", "world/CrystalBand", 0, SURFACE - 40, point=True)
            layers = [self.obj("Ambience", "CaveLayer%d" % i, "world/CrystalBand", 300 + 90 * i, SURFACE - 70 - 20 * i, point=True)
                      for i in range(3)]
            core["properties"] = sorted(core["properties"] + [
                prop("Main Camera:BackgroundLoopController.backgrounds", ["#%d" % band]),
                prop("Main Camera:ParallaxCamController.farCaveBackground", "#%d" % layers[0]),
                prop("Main Camera:ParallaxCamController.middleCaveBackground", "#%d" % layers[1]),
                prop("Main Camera:ParallaxCamController.frontCaveBackground", "#%d" % layers[2])], key=lambda p: p["name"])
        self.obj("Goals", "CaveBackgrounds", "", 208, SURFACE - 150, 48, 150, [
            prop("BackgroundTrigger.UpdateBackground",
                 [{"target": CORE + "/Backgrounds:CameraBackgroundController", "method": "SwapBackgrounds"}]),
            prop("BackgroundTrigger.backgroundType", 1),
            prop("BackgroundTrigger.collisionSize", [48, 150]),
            prop("BackgroundTrigger.player", ["Player", "PlayerInvincible"])])
        self.decorate(12, 30)
        self.coins(250, SURFACE - 20, 4)
        self.x = 30

    def flat(self, n, coins=0, decor=True):
        c0 = self.x
        self.ground(c0, c0 + n)
        self.roof(c0, c0 + n)
        if decor:
            self.decorate(c0, c0 + n)
        if coins:
            self.coins(c0 * T + (n * T - coins * 16) // 2, SURFACE - 20, coins)
        self.x += n
        return c0

    def spike_notch(self, n=3):
        """A notch of spikes in the ground, jumped over."""
        c0 = self.x
        self.ground(c0, c0 + n, top=GROUND + 1)
        self.roof(c0, c0 + n)
        for c in range(c0, c0 + n):
            self.put("Spikes", c, GROUND, SPIKES)
        self.route("jump", c0 * T - 40)
        if n >= 4:  # a wide notch takes the second jump over its middle
            self.route("airjump", c0 * T + n * T // 2 - 16)
        self.x += n

    def pool(self, n, depth=2):
        """Water the hero swims through: walked into, swum across, climbed out of on a slope."""
        c0 = self.x
        self.ground(c0, c0 + n, top=GROUND + depth)
        self.roof(c0, c0 + n)
        for c in range(c0, c0 + n):
            self.put("Water", c, GROUND, WATER_TOP)
            for r in range(GROUND + 1, GROUND + depth):
                self.put("Water", c, r, WATER)
        # out up two slope tiles at the right end, as a beach
        self.put("Ground", c0 + n - 1, GROUND + 1, SLOPE_UP)
        self.put("Ground", c0 + n - 1, GROUND + 2, FILL)
        self.x += n
        self.ground(self.x, self.x + 1)
        self.put("Ground", self.x, GROUND, SLOPE_UP)
        self.roof(self.x, self.x + 1)
        self.x += 1
        return c0

    def lava_pit(self, n):
        """A pit with lava one tile under the ground's top (in view from the ground), faces on both sides."""
        c0 = self.x
        self.ground(c0, c0 + n, top=GROUND + 2)
        for c in range(c0, c0 + n):
            self.put("Lava", c, GROUND + 1, LAVA)
        self.put("Ground", c0 - 1, GROUND + 1, FACE_R)
        self.put("Ground", c0 + n, GROUND + 1, FACE_L)
        self.roof(c0, c0 + n)
        self.x += n
        return c0

    def spike_pit(self, n):
        c0 = self.x
        self.ground(c0, c0 + n, top=GROUND + 3)
        for c in range(c0, c0 + n):
            self.put("Spikes", c, GROUND + 2, SPIKES)
        for r in range(GROUND + 1, GROUND + 3):
            self.put("Ground", c0 - 1, r, FACE_R)
            self.put("Ground", c0 + n, r, FACE_L)
        self.roof(c0, c0 + n)
        self.x += n
        return c0

    def stairs(self, steps, key=None, child=None, coins=True):
        """One-way ledges climbing to the right, a short hop each; a prize on the top ledge."""
        c0 = self.x
        n = 6 + steps * 4 + 6
        self.flat(n, decor=True)
        row = GROUND - 2
        for i in range(steps):
            c = c0 + 4 + i * 4
            self.ledge(c, c + 4, row)
            self.route("jump 12", (c - 1) * T + 4, (row + 2) * T - 14)
            row -= 2
        top = row + 2
        last = c0 + 4 + (steps - 1) * 4
        if key:
            self.pickup(key, (last + 2) * T, top * T - 20)
        if child:
            self.child(child, (last + 1) * T + 8, top * T)
        elif coins:
            self.coins(last * T + 8, top * T - 20, 3)
        self.route("", (last + 2) * T, top * T - 14)
        return c0

    def secret_room(self, chest_colour, chest_index, key, name):
        """A rock block over a hidden room: a ladder up to its top (a key there), the room's mouth on
        the right under the cover, a hint sign beside it."""
        c0 = self.x
        self.flat(24, decor=False)
        b0 = c0 + 4  # the block's columns b0 .. b0 + 11
        for r in range(GROUND - 7, GROUND):  # a ladder reaches one tile above what it climbs to
            self.put("Ladders", b0 - 1, r, LADDER_TOP if r == GROUND - 7 else LADDER)
        self.block(b0, b0 + 12, GROUND - 6, GROUND - 4)
        self.rock(b0, b0 + 4, GROUND - 4, GROUND)
        for r in range(GROUND - 4, GROUND):
            self.put("Ground", b0, r, FACE_L)
        self.rock(b0 + 10, b0 + 12, GROUND - 4, GROUND - 2)
        self.put("Ground", b0 + 10, GROUND - 3, UNDERSIDE)
        self.put("Ground", b0 + 11, GROUND - 3, UNDERSIDE)
        self.decorate(b0 + 1, b0 + 11, row=GROUND - 7, every=3)
        self.pickup(key, (b0 + 2) * T, (GROUND - 6) * T - 20)
        self.coins((b0 + 5) * T, (GROUND - 6) * T - 20, 3)
        room_x = (b0 + 4) * T  # the room: columns b0+4 .. b0+9, rows GROUND-4 .. GROUND-1
        area = self.obj("Goals", "SecretArea", "world/SecretArea", room_x, (GROUND - 4) * T, 96, 64,
                        [prop("SecretAreaController.locationName", name)])
        self.chest(chest_colour, chest_index, room_x + 40)
        self.coins(room_x + 60, SURFACE - 20, 2)
        self.box("Goals", "Hint", "world/Hint", (b0 + 14) * T + 8, SURFACE - 52, 16, 16,
                 [prop("HintsController.hiddenAreaHints", {"Variable": "values/options/HiddenAreaHints.json"})])
        # up the ladder, across the top, down to the ground beyond, back into the room, out again
        self.route("up", (b0 - 1) * T + 8)
        self.route("", (b0 + 16) * T)
        self.route("", room_x + 28, SURFACE - 14)
        self.route("", (b0 + 17) * T)
        return area

    def gate(self, switch_data):
        """A switch, then a rock hanging from the roof to a cave mouth that its gate bars."""
        c0 = self.x
        self.flat(16, decor=True)
        g = c0 + 10  # the hanging rock's columns g .. g + 5
        self.rock(g, g + 6, 0, GROUND - 4)
        for c in range(g, g + 6):
            self.put("Ground", c, GROUND - 5, UNDERSIDE)
        self.box("Goals", "Tip", "world/TipBanner", (c0 + 3) * T, SURFACE, 24, 40, [
            prop("Banner.OnTipEvent", TIP), file_prop("Banner.bannerData", "data/banners/GateTip.json")])
        gate_id = self.next_id
        cam_id = gate_id + 1
        self.box("Gates", "Gate", "world/Gate", g * T, SURFACE, 16, 64, [
            prop("Gate.OnTipEvent", TIP),
            prop("Gate.openSequenceEnd", [{"target": "#%d:BoxCollider2D" % gate_id, "method": "SetEnabled", "arg": False},
                                          {"target": "#%d:CameraSequenceController" % cam_id,
                                           "method": "ReturnToOriginalTarget"}])])
        self.obj("Gates", "SequenceCamera", "world/SequenceCamera", g * T - 8, SURFACE - 68, 16, 16, [
            prop("CameraSequenceController.destinationReached",
                 [{"target": "#%d:Gate" % gate_id, "method": "RaiseGateSequence"}])])
        self.box("Gates", "Switch", "world/Switch", (c0 + 6) * T, SURFACE, 16, 16, [
            prop("SwitchController.SwitchOnEvent",
                 [{"target": "#%d:CameraSequenceController" % cam_id, "method": "StartCameraSequence"}]),
            file_prop("SwitchController.switchData", "data/switches/Level%sGate.json" % self.data_word),
            prop("SwitchController.targetObject", gate_id, "object")])
        self.route("switch", (c0 + 6) * T + 8)
        return g

    def last_chest(self):
        """The level's third chest on a flat before its last fight; returns the flat's first column."""
        c0 = self.flat(12)
        self.route("wait 150", c0 * T + 8)  # a hero flashing after a hit would pass through the chest
        self.chest("Purple", 2, (c0 + 3) * T, multiple=False)
        return c0

    def finale(self):
        c0 = self.flat(14, coins=5)
        self.box("Goals", "LevelEnd", "world/FinaleBanner", (c0 + 10) * T, SURFACE, 24, 40, [prop("Banner.OnFinaleEvent", [
            {"target": CORE + ":SpawnPointController", "method": "ClearSpawnPointOnLevelEnd"},
            {"target": CORE + ":GameManager", "method": "TriggerEndLevelCheck"},
            {"target": CORE + ":GameManager", "method": "PlayLevelClearedTrack"},
            {"target": CORE + ":GameManager", "method": "TrackHardDifficultyLevelsCleared"},
            # the levels cleared count story levels: scene n is story level n - 1
            {"target": CORE + ":GameManager", "method": "SaveGameData", "arg": self.scene - 1},
            {"target": CORE + "/Screens:ScreensController", "method": "LaunchLevelClearedScreen"}])])
        self.route("end", (c0 + 11) * T)
        # the closing cliff
        self.width = self.x + 10
        self.rock(self.x, self.width, 0, H)
        for r in range(6, GROUND + 1):
            self.put("Ground", self.x, r, FACE_L)
        self.x = self.width

    # Moving and changing things --------------------------------------------------------------

    def raft_crossing(self, n=12, chute=False, wisps=0):
        """A lava pit too wide to jump, crossed on a raft that starts when the hero steps on it; with
        a chute, boulders roll along the pit's floor under the raft and burst on its far wall."""
        c0 = self.lava_pit(n)
        self.tiles["Ground"][GROUND + 1][c0 + n] = 0  # a wall instead of the face: boulders burst on walls
        self.put("Walls", c0 + n, GROUND + 1, WALL)
        y = SURFACE + 3  # the raft's top is the ground's
        a = self.obj("Platforms", "RaftStart", "", c0 * T + 24, y, point=True)
        b = self.obj("Platforms", "RaftEnd", "", (c0 + n) * T - 24, y, point=True)
        self.obj("Platforms", "CaveRaft", "world/CaveRaft", c0 * T, y - 3, 48, 6,
                 [prop("MovingObject.movePoints", ["#%d" % a, "#%d" % b])])
        travel = (n * T - 48) / 40.0 * 60  # frames at the raft's speed
        self.route("wait %d" % int(travel - 12), c0 * T + 24)
        self.route("jump", (c0 + n) * T - 24)
        if chute:
            # it rolls only while the hero is near, as the turrets of act 1 fire only in range
            chute_id = self.hazard("hazards/BoulderChute", c0 * T + 8, (GROUND + 2) * T, 16, 16,
                                   [prop("ObjectSpawnController.playOnStart", False)])
            self.near_trigger((c0 + n / 2) * T, n * T + 320, [("#%d:ObjectSpawnController" % chute_id, "SpawnObjects", True)],
                              [("#%d:ObjectSpawnController" % chute_id, "SpawnObjects", False)])
        for i in range(wisps):
            self.hazard("hazards/Wisp", (c0 + 3 + i * 4) * T, SURFACE - 56)
        return c0

    def lift_nook(self):
        """A lift shuttling up to a high ledge of coins beside the way, its lowest stop over the hero's head."""
        c0 = self.flat(14)
        self.ledge(c0 + 8, c0 + 14, GROUND - 8)
        self.coins((c0 + 9) * T, (GROUND - 8) * T - 20, 4)
        top = self.obj("Platforms", "LiftTop", "", (c0 + 5) * T, (GROUND - 8) * T + 3, point=True)
        self.obj("Platforms", "CaveLift", "world/CaveLift", (c0 + 5) * T - 24, SURFACE - 44, 48, 6,
                 [prop("MovingPlatform.endPoint", "#%d" % top)])
        return c0

    def crystal_steps(self):
        """Crystal slabs that blink away and come back, climbing to a ledge of coins above the way."""
        c0 = self.flat(16)
        for i in range(3):
            self.obj("Platforms", "CrystalSlab", "world/CrystalSlab", (c0 + 1 + i * 4) * T, SURFACE - 40 - 32 * i, 48, 6,
                     [prop("FadingObject.fadeOutTime", 2.0 + i * 0.5)])
        self.ledge(c0 + 13, c0 + 16, GROUND - 8)
        self.coins((c0 + 13) * T + 8, (GROUND - 8) * T - 20, 3)
        return c0

    def flip_pool(self, n=12, bubbles=True):
        """Water with two flip slabs over it, turned over in turn: swim under, or ride the one that is up."""
        c0 = self.pool(n)
        ids = []
        for i in range(2):
            ids.append(self.obj("Platforms", "FlipSlab", "world/FlipSlab", (c0 + 2 + i * 5) * T, SURFACE - 36, 48, 6))
            self.coins((c0 + 3 + i * 5) * T - 8, SURFACE - 60, 2)
        self.obj("Platforms", "FlipSlabs", "", (c0 + n // 2) * T, SURFACE - 80, point=True, props=[
            prop("SpinningObjectController.onObjects", ["#%d:RotatingObject" % ids[0]]),
            prop("SpinningObjectController.offObjects", ["#%d:RotatingObject" % ids[1]]),
            prop("SpinningObjectController.spinTime", 2.5)])
        if bubbles: self.obj("Ambience", "BubbleSpring", "world/BubbleSpring", (c0 + n // 2) * T, (GROUND + 2) * T - 4, point=True)
        return c0

    def phase_ledges(self):
        """Two sets of ledges that take turns: one shown and solid while the other is gone."""
        c0 = self.flat(18)
        for i, (layer, row) in enumerate((("PhaseA", GROUND - 3), ("PhaseB", GROUND - 6), ("PhaseA", GROUND - 9))):
            c = c0 + 2 + i * 5
            for k in range(4):
                self.put(layer, c + k, row, LEDGE_L if k == 0 else LEDGE_R if k == 3 else LEDGE)
        self.coins((c0 + 12) * T + 8, (GROUND - 9) * T - 20, 3)
        self.obj("Platforms", "PhaseLedges", "", (c0 + 9) * T, SURFACE - 100, point=True, props=[
            prop("FadingPlatformController.platformsOnState", [PHASE_A]),
            prop("FadingPlatformController.platformsOffState", [PHASE_B]),
            prop("FadingPlatformController.fadeDelayTime", 2.5)])
        return c0

    def slide_spikes(self, n=4, rate=0.4):
        """A notch whose spikes slide up one after another: jumped over."""
        c0 = self.x
        self.ground(c0, c0 + n, top=GROUND + 1)
        self.roof(c0, c0 + n)
        self.route("jump", c0 * T - 40)
        ids = [self.hazard("hazards/SlideSpike", (c0 + i) * T + 8, (GROUND + 1) * T + 2, 16, 16) for i in range(n)]
        self.obj("Hazards", "SpikeRow", "", (c0 + n / 2) * T, SURFACE - 40, point=True, props=[
            prop("RetractableObjectsController.retractableObjects", ["#%d:RetractableObject" % i for i in ids]),
            prop("RetractableObjectsController.retractingRate", rate)])
        self.x += n

    def spring_pit(self, n=4):
        """A pit of spikes that spring out and back on their own: jumped over."""
        c0 = self.x
        self.ground(c0, c0 + n, top=GROUND + 2)
        for r in range(GROUND + 1, GROUND + 2):
            self.put("Ground", c0 - 1, r, FACE_R)
            self.put("Ground", c0 + n, r, FACE_L)
        self.roof(c0, c0 + n)
        self.route("jump", c0 * T - 36)
        for i in range(n):
            self.hazard("hazards/SpringSpikes", (c0 + i) * T + 8, (GROUND + 2) * T, 16, 16,
                        [prop("RetractableAnimatedObject.startTime", 0.3 + 0.25 * i)])
        self.x += n

    def fire_trap(self, flames=4):
        """Ground flames that light up pair by pair behind the hero once it has passed the trigger."""
        c0 = self.flat(flames * 2 + 6)
        trigger_x = (c0 + flames * 2 + 3) * T
        left, right = [], []
        for i in range(flames):
            left.append(self.hazard("hazards/GroundFlame", trigger_x - 40 - 32 * i, SURFACE, 16, 16, [prop("active", False)]))
            right.append(self.hazard("hazards/GroundFlame", trigger_x - 56 - 32 * i, SURFACE, 16, 16, [prop("active", False)]))
        fire = self.obj("Hazards", "FireTrap", "", trigger_x - 80, SURFACE - 60, point=True, props=[
            prop("GroundFireController.spawnTime", 0.25),
            prop("GroundFireController.leftFireObjects", ["#%d" % i for i in left]),
            prop("GroundFireController.rightFireObjects", ["#%d" % i for i in right])])
        self.obj("Hazards", "FireTrigger", "", trigger_x, SURFACE - 20, point=True, props=[
            prop("BoxDetector.layerMask", ["Player"]), prop("BoxDetector.boxCastWidth", 8), prop("BoxDetector.boxCastHeight", 40),
            prop("BoxDetector.OnCollisionEnterEvent", [{"target": "#%d:GroundFireController" % fire, "method": "PlayGroundFire"}])])
        return c0

    def near_trigger(self, cx, width, on_enter, on_exit):
        """A box over the way that tells when the hero comes within it and when it leaves."""
        def calls(entries):
            out = []
            for target, method, arg in entries:
                call = {"target": target, "method": method}
                if arg is not None:
                    call["arg"] = arg
                out.append(call)
            return out
        self.obj("Hazards", "NearHero", "", cx, SURFACE - 80, point=True, props=[
            prop("BoxDetector.layerMask", ["Player"]), prop("BoxDetector.boxCastWidth", width),
            prop("BoxDetector.boxCastHeight", 240),
            prop("BoxDetector.OnCollisionEnterEvent", calls(on_enter)),
            prop("BoxDetector.OnCollisionExitEvent", calls(on_exit))])

    def orbit(self, cx, height=110):
        self.hazard("hazards/SpikeOrbit", cx, SURFACE - height + 8, 16, 16)

    def blade(self, cx):
        """A blade swinging from the roof, high enough to pass under on foot."""
        self.hazard("hazards/SwingBlade", cx, 6 * T + 8, 16, 16)

    def worm_ledge(self):
        """A worm writhing on a ledge above the way, beside a heart."""
        c0 = self.flat(12)
        self.ledge(c0 + 3, c0 + 10, GROUND - 6)
        self.obj("Enemies", "CaveWorm", "enemies/CaveWorm", (c0 + 6) * T, (GROUND - 6) * T - 8, point=True)
        self.pickup("collectibles/Heart", (c0 + 9) * T, (GROUND - 6) * T - 20)
        return c0

    def turret_pillar(self, pattern=1):
        """A rock pillar with two turrets on its face, fired in turn by their group, over the hero's head;
        climbed by a ledge on its left."""
        c0 = self.flat(18)
        p = c0 + 9
        self.block(p, p + 3, GROUND - 6, GROUND + 1)
        self.rock(p, p + 3, GROUND - 5, GROUND + 1)
        for r in range(GROUND - 5, GROUND + 1):
            self.put("Ground", p, r, FACE_L)
            self.put("Ground", p + 2, r, FACE_R)
        self.ledge(p - 4, p, GROUND - 2)
        # shots at 38 and 84 above the ground: over the head of a hero on the ground or on the ledge
        ids = [self.hazard("hazards/GroupTurret", p * T - 8, SURFACE - 30 - 46 * i, 16, 16) for i in range(2)]
        self.obj("Hazards", "TurretGroup", "", p * T - 40, SURFACE - 120, point=True, props=[
            prop("TurretController.turrets", ["#%d:Animator" % i for i in ids]),
            prop("TurretController.firingPattern", pattern), prop("TurretController.firingRate", 1.2)])
        group = self.objects["Hazards"][-1]["id"]
        self.near_trigger(p * T, 560, [("#%d:TurretController" % group, "StartTurrets", None)],
                          [("#%d:TurretController" % group, "StopTurrets", None)])
        self.route("jump 12", (p - 5) * T + 4, HERO_Y)
        self.route("jump", (p - 1) * T - 4, (GROUND - 2) * T - 14)
        self.route("", (p + 4) * T)
        return c0

    def rune_steps(self):
        """A rune plate on the way raises glowing steps for a few seconds (drawn faint while they are
        not there): climbed in time they lead to a ledge of gems under the roof, too high to jump to."""
        c0 = self.flat(24)
        self.flat_roof(c0, c0 + 24, 3)
        rows = (GROUND - 2, GROUND - 4, GROUND - 6)
        for i, row in enumerate(rows):
            for k in range(3):
                self.put_cave_tile("Steps", c0 + 6 + i * 3 + k, row, LIGHT_STEP)
        self.ledge(c0 + 15, c0 + 19, GROUND - 9)  # 144 over the ground: above a double jump
        self.pickup("collectibles/GreenGem", (c0 + 15) * T + 12, (GROUND - 9) * T - 20)
        self.pickup("collectibles/BlueGem", (c0 + 17) * T, (GROUND - 9) * T - 20)
        self.pickup("collectibles/GreenGem", (c0 + 18) * T + 4, (GROUND - 9) * T - 20)
        steps = "#layer-%d-toggled:TogglePlatforms" % (TILE_LAYERS.index(("Steps", "toggled")) + 1)
        plate = self.next_id
        self.obj("Platforms", "StepPlate", "world/StepPlate", (c0 + 3) * T, SURFACE - 8, point=True, props=[
            prop("BoxDetector.OnCollisionEnterEvent", [
                {"target": "#%d:SpriteRenderer" % plate, "method": "SetSprite", "arg": {"ref": "sprites/act2/act2.sheet.json#PlateOn"}},
                {"target": "#%d:TimedEventController" % plate, "method": "RunTimer", "arg": True},
                {"target": steps, "method": "EnablePlatform"}]),
            prop("TimedEventController.DispatchCustomEvent", [
                {"target": "#%d:SpriteRenderer" % plate, "method": "SetSprite", "arg": {"ref": "sprites/act2/act2.sheet.json#PlateOff"}},
                {"target": "#%d:TimedEventController" % plate, "method": "RunTimer", "arg": False},
                {"target": steps, "method": "DisablePlatform"}]),
            prop("TimedEventController.time", 8.0)])
        return c0

    def cracked_niche(self):
        """A rock hanging from the roof over the way with a niche in it, walled off by cracked rock that
        thrown knives break: knives lie on the ledge before it, a sword and gems wait inside."""
        c0 = self.flat(18)
        self.ledge(c0 + 1, c0 + 4, GROUND - 2)
        self.ledge(c0 + 4, c0 + 7, GROUND - 4)
        r0, r1 = GROUND - 7, GROUND - 4  # the niche's rows; its floor is the rock's underside row
        self.rock(c0 + 7, c0 + 15, 0, GROUND - 3)
        for c in range(c0 + 7, c0 + 15):
            self.put("Ground", c, GROUND - 4, UNDERSIDE)
            for r in range(r0, r1):
                self.tiles["Ground"][r][c] = 0 if c < c0 + 14 else self.tiles["Ground"][r][c]
        for r in range(r0, r1):
            self.put_cave_tile("Cracked", c0 + 7, r, CRACKED_ROCK)
        self.pickup("collectibles/KnifePickup", (c0 + 5) * T + 8, (GROUND - 4) * T - 20)
        self.pickup("collectibles/SwordPickup", (c0 + 12) * T + 8, (GROUND - 4) * T - 20)
        self.pickup("collectibles/GreenGem", (c0 + 9) * T + 8, (GROUND - 4) * T - 20)
        self.pickup("collectibles/GreenGem", (c0 + 10) * T + 8, (GROUND - 4) * T - 20)
        self.pickup("collectibles/PurpleGem", (c0 + 13) * T + 8, (GROUND - 4) * T - 20)
        return c0

    def dash_gap(self):
        """Ledges up to a shelf under a low roof; past a gap too long to jump under it, a block of gems
        that only a dash reaches (the shop's upgrade). Slimes below, for a hero who drops on them (the stomp)."""
        c0 = self.flat(24)
        self.flat_roof(c0 + 4, c0 + 21, 5)
        self.ledge(c0 + 2, c0 + 5, GROUND - 3)
        self.ledge(c0 + 5, c0 + 8, GROUND - 6)
        self.ledge(c0 + 8, c0 + 12, GROUND - 9)  # the shelf
        for c in range(c0 + 15, c0 + 19):  # the block, three tiles past the shelf
            self.put("Ground", c, GROUND - 9, TOP_L if c == c0 + 15 else TOP_R if c == c0 + 18 else TOP)
        for k in range(3):
            self.pickup("collectibles/GreenGem" if k != 1 else "collectibles/BlueGem", (c0 + 16 + k) * T, (GROUND - 9) * T - 20)
        self.enemy("enemies/large/Slime", (c0 + 13) * T)
        self.enemy("enemies/large/Slime", (c0 + 17) * T)
        self.route("fight", (c0 + 11) * T)
        self.route("fight", (c0 + 15) * T)
        return c0

    def plank_pit(self):
        """A shaft crossed on a rope bridge; once the hero comes near, a loose rock drops from the roof,
        through the planks (feet stand on them, a rock does not), and bursts on the shaft's floor."""
        c0, n = self.x, 4  # the bridge is four tiles long
        self.ground(c0, c0 + n, top=GROUND + 4)
        for c in range(c0, c0 + n):
            self.tiles["Ground"][GROUND + 4][c] = 0
            self.put("Walls", c, GROUND + 4, WALL)
        for r in range(GROUND + 1, GROUND + 5):
            self.put("Ground", c0 - 1, r, FACE_R)
            self.put("Ground", c0 + n, r, FACE_L)
        self.roof(c0, c0 + n)
        cx = c0 * T + n * T // 2
        self.obj("Platforms", "PlankBridge", "world/PlankBridge", cx, SURFACE, point=True)
        rock = self.obj("Hazards", "LooseRock", "hazards/LooseRock", cx, 7 * T - 2, point=True)  # under the roof
        self.obj("Hazards", "RockTrigger", "", cx - 48, SURFACE - 20, point=True, props=[
            prop("BoxDetector.layerMask", ["Player"]), prop("BoxDetector.boxCastWidth", 8), prop("BoxDetector.boxCastHeight", 40),
            prop("BoxDetector.OnCollisionEnterEvent", [{"target": "#%d:Rigidbody2D" % rock, "method": "SetGravityScale", "arg": 40}])])
        self.x += n
        return c0

    def waterfall(self, cx):
        self.obj("Ambience", "CaveWaterfall", "world/CaveWaterfall", cx, SURFACE - 30, point=True)

    def drips(self, cx):
        self.obj("Ambience", "CaveDrips", "world/CaveDrips", cx, 7 * T, point=True)

    def far_crystals(self, at_camera_x):
        """A crystal spire sliding past at 0.4 of the camera's speed, in view when the camera is near."""
        x = at_camera_x * 0.6
        self.obj("Ambience", "FarCrystals", "world/FarCrystals", x, SURFACE - 60, point=True)

    # Writing -------------------------------------------------------------------------------
    def write(self):
        assert self.x == self.width, "sections fill %d of %d columns" % (self.x, self.width)
        layers = []
        lid = 1
        for order, (name, word) in enumerate(TILE_LAYERS):
            props = [prop("order", order)]
            if word:
                props.append(prop("physics", word))
            if name in NOT_SOLID:
                props.append(prop("solid", False))
            data = [cell for row in self.tiles[name] for cell in row[:self.width]]
            layers.append({"data": data, "height": H, "id": lid, "name": name, "opacity": 1,
                           "properties": props, "type": "tilelayer", "visible": True, "width": self.width,
                           "x": 0, "y": 0})
            lid += 1
        for name in OBJECT_LAYERS:
            layers.append({"draworder": "topdown", "id": lid, "name": name, "objects": self.objects[name],
                           "opacity": 1, "type": "objectgroup", "visible": name != "Route", "x": 0, "y": 0})
            lid += 1
        doc = {"backgroundcolor": "#1c1a2a", "compressionlevel": -1, "height": H, "infinite": False,
               "layers": layers, "nextlayerid": lid, "nextobjectid": self.next_id, "orientation": "orthogonal",
               "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": T,
               "tilesets": [{"firstgid": 1, "source": "tilesets/cavern.tsj"},
                            {"firstgid": CAVE_TILES, "source": "tilesets/cavetiles.tsj"}], "tilewidth": T, "type": "map",
               "version": "1.8", "width": self.width}
        path = os.path.join(HERE, "Level%d.tmj" % self.scene)
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        print("%s: %d columns" % (os.path.relpath(path), self.width))


CAVE_TRACK = 2  # Audio:MusicPlayer.soundTracks: the caverns' own track


def level8():
    """Into the caverns: pools, a raft over lava, a lift and blinking crystals beside the way."""
    lv = Level(8)
    lv.start(CAVE_TRACK, camera_layers=True)
    lv.far_crystals(600)
    lv.flat(8, coins=3)
    lv.spike_notch(3)
    lv.flat(10)
    lv.enemy("enemies/large/Slime", (lv.x - 4) * T)
    lv.pickup("collectibles/GoldKey", (lv.x - 2) * T, SURFACE - 20)
    c = lv.pool(8)
    lv.waterfall((c + 2) * T)
    c = lv.flat(12)
    lv.chest("Gold", 0, (c + 6) * T)
    lv.child(1, (c + 10) * T)
    lv.lift_nook()
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelEightSecret")
    c = lv.flat(8)
    lv.checkpoint((c + 3) * T)
    lv.enemy("enemies/CaveSlug", (c + 6) * T)
    lv.route("fight", (c + 4) * T)
    lv.raft_crossing(12)
    lv.flat(4)
    lv.gate("Eight")
    c = lv.crystal_steps()
    lv.child(2, (c + 6) * T)
    lv.drips((c + 8) * T)
    lv.spike_notch(4)
    c = lv.flat(8)
    lv.checkpoint((c + 4) * T)
    lv.far_crystals((c + 4) * T)
    lv.stairs(4, key="collectibles/PurpleKey", child=3)
    lv.pool(6)
    c = lv.last_chest()
    lv.enemy("enemies/large/Bat", (c + 8) * T, SURFACE - 40)
    lv.finale()
    return lv


def level9():
    """Flip slabs over water, sliding and springing spikes, a worm on a ledge, wisps over the lava, rune
    steps to a ledge of gems, a niche behind cracked rock."""
    lv = Level(9)
    lv.start(CAVE_TRACK)
    lv.flat(6, coins=3)
    lv.slide_spikes(3)
    c = lv.flat(10)
    lv.enemy("enemies/CaveSlug", (c + 6) * T)
    lv.route("fight", (c + 3) * T)
    lv.pickup("collectibles/GoldKey", (c + 9) * T, SURFACE - 20)
    lv.flip_pool(12)
    c = lv.flat(10)
    lv.chest("Gold", 0, (c + 4) * T)
    lv.child(1, (c + 8) * T)
    lv.drips((c + 5) * T)
    lv.spring_pit(4)
    lv.rune_steps()
    lv.worm_ledge()
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelNineSecret")
    c = lv.flat(8)
    lv.checkpoint((c + 3) * T)
    lv.enemy("enemies/large/Frog", (c + 7) * T)
    lv.route("fight", (c + 5) * T)
    lv.raft_crossing(12, wisps=2)
    lv.flat(3)
    lv.gate("Nine")
    c = lv.flat(10)
    lv.child(2, (c + 5) * T)
    lv.blade((c + 3) * T)
    lv.slide_spikes(4, rate=0.3)
    lv.cracked_niche()
    c = lv.flat(8)
    lv.checkpoint((c + 4) * T)
    lv.enemy("enemies/large/Bat", (c + 7) * T, SURFACE - 40)
    lv.stairs(4, key="collectibles/PurpleKey", child=3)
    lv.spring_pit(3)
    c = lv.last_chest()
    lv.enemy("enemies/large/Swordsman", (c + 9) * T)
    lv.route("fight", (c + 7) * T)
    lv.finale()
    return lv


def level10():
    """Ledges that take turns, a fire trap, an orbiting ball, a turret pair on a pillar, a rope bridge a
    falling rock goes through."""
    lv = Level(10)
    lv.start(CAVE_TRACK)
    lv.flat(6, coins=3)
    lv.spring_pit(4)
    lv.flat(6)
    lv.plank_pit()
    c = lv.flat(10)
    lv.orbit((c + 5) * T)
    lv.enemy("enemies/large/Boar", (c + 8) * T)
    lv.route("fight", (c + 5) * T)
    lv.pickup("collectibles/GoldKey", (c + 9) * T, SURFACE - 20)
    lv.phase_ledges()
    c = lv.flat(8)
    lv.chest("Gold", 0, (c + 3) * T)
    lv.child(1, (c + 6) * T)
    lv.raft_crossing(13, wisps=2)
    lv.flat(4)
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelTenSecret")
    c = lv.flat(8)
    lv.checkpoint((c + 3) * T)
    lv.enemy("enemies/large/Swordsman", (c + 7) * T)
    lv.route("fight", (c + 5) * T)
    lv.fire_trap(4)
    lv.slide_spikes(4, rate=0.3)
    lv.flat(3)
    lv.gate("Ten")
    c = lv.flip_pool(10)
    c = lv.flat(10)
    lv.child(2, (c + 5) * T)
    lv.blade((c + 2) * T)
    lv.blade((c + 8) * T)
    lv.turret_pillar(pattern=1)
    c = lv.flat(8)
    lv.checkpoint((c + 4) * T)
    lv.stairs(4, key="collectibles/PurpleKey", child=3)
    c = lv.last_chest()
    lv.enemy("enemies/large/Gunner", (c + 9) * T)
    lv.route("fight", (c + 9) * T - 20)  # a gunner stands still: strike from within reach
    lv.finale()
    return lv


def level11():
    """Deeper: two rafts, turret groups, a worm, flames and turns of ledges, more fighting, a block of gems
    only a dash reaches."""
    lv = Level(11)
    lv.start(CAVE_TRACK, camera_layers=True)
    lv.flat(6, coins=3)
    lv.slide_spikes(4, rate=0.25)
    c = lv.flat(10)
    lv.enemy("enemies/Rocketeer", (c + 7) * T)
    lv.route("fight", (c + 6) * T)
    lv.pickup("collectibles/GoldKey", (c + 9) * T, SURFACE - 20)
    lv.raft_crossing(12, chute=True, wisps=2)
    c = lv.flat(8)
    lv.chest("Gold", 0, (c + 3) * T)
    lv.child(1, (c + 6) * T)
    lv.turret_pillar(pattern=2)
    lv.spring_pit(5)
    lv.worm_ledge()
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelElevenSecret")
    c = lv.flat(8)
    lv.checkpoint((c + 3) * T)
    lv.enemy("enemies/large/Boar", (c + 7) * T)
    lv.route("fight", (c + 5) * T)
    lv.fire_trap(5)
    lv.flip_pool(12)
    lv.slide_spikes(3, rate=0.25)
    lv.flat(3)
    lv.gate("Eleven")
    c = lv.flat(10)
    lv.child(2, (c + 5) * T)
    lv.orbit((c + 2) * T)
    lv.dash_gap()
    lv.raft_crossing(14, wisps=3)
    c = lv.flat(8)
    lv.checkpoint((c + 4) * T)
    lv.enemy("enemies/CaveSlug", (c + 7) * T)
    lv.stairs(4, key="collectibles/PurpleKey", child=3)
    lv.slide_spikes(4, rate=0.25)
    c = lv.last_chest()
    lv.enemy("enemies/large/Swordsman", (c + 9) * T)
    lv.route("fight", (c + 7) * T)
    lv.finale()
    return lv


def level12():
    """The act's last level: everything closer together."""
    lv = Level(12)
    lv.start(CAVE_TRACK)
    lv.flat(5, coins=3)
    lv.spring_pit(4)
    lv.slide_spikes(4, rate=0.2)
    c = lv.flat(9)
    lv.enemy("enemies/large/Gunner", (c + 6) * T)
    lv.route("fight", (c + 6) * T - 20)
    lv.pickup("collectibles/GoldKey", (c + 8) * T, SURFACE - 20)
    lv.raft_crossing(13, chute=True, wisps=3)
    c = lv.flat(8)
    lv.chest("Gold", 0, (c + 3) * T)
    lv.child(1, (c + 6) * T)
    lv.blade((c + 4) * T)
    lv.fire_trap(5)
    lv.turret_pillar(pattern=3)
    lv.crystal_steps()
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelTwelveSecret")
    c = lv.flat(8)
    lv.checkpoint((c + 3) * T)
    lv.enemy("enemies/large/Swordsman", (c + 6) * T)
    lv.route("fight", (c + 4) * T)
    lv.flip_pool(12)
    lv.spring_pit(5)
    lv.flat(3)
    lv.gate("Twelve")
    c = lv.flat(10)
    lv.child(2, (c + 5) * T)
    lv.orbit((c + 3) * T)
    lv.enemy("enemies/large/Boar", (c + 8) * T)
    lv.route("fight", (c + 6) * T)
    lv.raft_crossing(14, chute=True)
    c = lv.flat(8)
    lv.checkpoint((c + 4) * T)
    lv.pickup("collectibles/Heart", (c + 6) * T, SURFACE - 20)
    lv.stairs(4, key="collectibles/PurpleKey", child=3)
    lv.slide_spikes(5, rate=0.2)
    c = lv.last_chest()
    lv.enemy("enemies/large/Swordsman", (c + 8) * T)
    lv.enemy("enemies/CaveSlug", (c + 11) * T)
    lv.route("fight", (c + 6) * T)
    lv.finale()
    return lv


def main():
    for make in (level8, level9, level10, level11, level12):
        make().write()


if __name__ == "__main__":
    main()
