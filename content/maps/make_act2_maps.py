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
               ("Water", "water"), ("Spikes", "hazard"), ("Lava", "lava"), ("Decoration", None)]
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

    def start(self, audio_track):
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
        """A pit with lava at its bottom and the ground's faces on both sides."""
        c0 = self.x
        self.ground(c0, c0 + n, top=GROUND + 3)
        for c in range(c0, c0 + n):
            self.put("Lava", c, GROUND + 2, LAVA)
        for r in range(GROUND + 1, GROUND + 3):
            self.put("Ground", c0 - 1, r, FACE_R)
            self.put("Ground", c0 + n, r, FACE_L)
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

    def finale(self):
        c0 = self.flat(14, coins=5)
        self.box("Goals", "LevelEnd", "world/FinaleBanner", (c0 + 10) * T, SURFACE, 24, 40, [prop("Banner.OnFinaleEvent", [
            {"target": CORE + ":SpawnPointController", "method": "ClearSpawnPointOnLevelEnd"},
            {"target": CORE + ":GameManager", "method": "TriggerEndLevelCheck"},
            {"target": CORE + ":GameManager", "method": "PlayLevelClearedTrack"},
            {"target": CORE + ":GameManager", "method": "TrackHardDifficultyLevelsCleared"},
            {"target": CORE + ":GameManager", "method": "SaveGameData", "arg": self.scene},
            {"target": CORE + "/Screens:ScreensController", "method": "LaunchLevelClearedScreen"}])])
        self.route("end", (c0 + 11) * T)
        # the closing cliff
        self.width = self.x + 10
        self.rock(self.x, self.width, 0, H)
        for r in range(6, GROUND + 1):
            self.put("Ground", self.x, r, FACE_L)
        self.x = self.width

    # Writing -------------------------------------------------------------------------------
    def write(self):
        assert self.x == self.width, "sections fill %d of %d columns" % (self.x, self.width)
        layers = []
        lid = 1
        for order, (name, word) in enumerate(TILE_LAYERS):
            props = [prop("order", order)]
            if word:
                props.append(prop("physics", word))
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
               "tilesets": [{"firstgid": 1, "source": "tilesets/cavern.tsj"}], "tilewidth": T, "type": "map",
               "version": "1.8", "width": self.width}
        path = os.path.join(HERE, "Level%d.tmj" % self.scene)
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        print("%s: %d columns" % (os.path.relpath(path), self.width))


CAVE_TRACK = 2  # Audio:MusicPlayer.soundTracks: the caverns' own track


def level8():
    lv = Level(8)
    lv.start(CAVE_TRACK)
    lv.flat(8, coins=3)
    lv.spike_notch(3)
    lv.flat(10)
    lv.enemy("enemies/large/Slime", (lv.x - 4) * T)
    lv.pickup("collectibles/GoldKey", (lv.x - 2) * T, SURFACE - 20)
    lv.pool(8)
    c = lv.flat(12)
    lv.chest("Gold", 0, (c + 6) * T)
    lv.child(1, (c + 10) * T)
    lv.flat(4)
    lv.secret_room("Blue", 1, "collectibles/BlueKey", "LevelEightSecret")
    c = lv.flat(8)
    lv.checkpoint((c + 3) * T)
    lv.enemy("enemies/large/Slime", (c + 6) * T)
    lv.route("fight", (c + 4) * T)
    lv.spike_notch(3)
    lv.flat(4)
    lv.gate("Eight")
    c = lv.flat(10)
    lv.child(2, (c + 5) * T)
    lv.spike_notch(4)
    c = lv.flat(8)
    lv.checkpoint((c + 4) * T)
    lv.stairs(4, key="collectibles/PurpleKey", child=3)
    lv.pool(6)
    c = lv.flat(12)
    lv.enemy("enemies/large/Bat", (c + 6) * T, SURFACE - 40)
    lv.chest("Purple", 2, (c + 9) * T, multiple=False)
    lv.finale()
    return lv


def main():
    for make in (level8,):
        make().write()


if __name__ == "__main__":
    main()
