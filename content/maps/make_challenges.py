#!/usr/bin/env python3
"""Writes the five challenge levels, content/maps/Level20.tmj .. Level24.tmj (scenes 20 to 24).

Run from anywhere: python3 content/maps/make_challenges.py
Each level is a short timed course: a start line that starts the clock, the vials to break (the
count the challenge HUD shows is content/data/UIManagerData.json's ChallengeLevel<N>TotalObjects,
checked by tests/world/ChallengeLevelsTest.cpp), score blocks to break through, bells that drop
coins, shield stones that turn strikes away, spikes, and the finale flag that stops the clock.
The maps open in the editor like any other; the route layer is what the route bot follows
(scripts and docs/levels.md say how to record).

A level is written as a list of columns and things placed by column, in tiles; heights are in
tiles above the ground line (row GROUND).
"""
import json
import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
T = 16
H = 24
GROUND = 17  # the row of the ground's top
CLIFF = 10
END_CLIFF = 16  # wider: the hero runs on past the flag and the view must not see past the map

# Tile ids (the same cell in every look, content/sprites/make_tiles.py), as map gids (id + 1).
TOP, TOP_TUFTS, FILL, FILL_STONES, FACE_LEFT, FACE_RIGHT = 2, 3, 5, 6, 7, 8
END_LEFT, END_RIGHT, SINGLE, UNDERSIDE = 1, 4, 22, 23
LEDGE_L, LEDGE, LEDGE_R = 9, 10, 11
SPIKES = 19
DECOR = {"tuft": 25, "flowers": 26, "bush": 27, "rock": 28, "sign": 29, "fence": 30, "mushroom": 31, "trunk": 32}

CORE_ID = 1


def binding(target, method, arg=None):
    entry = {"target": target, "method": method}
    if arg is not None:
        entry["arg"] = arg
    return entry


CHALLENGE = "#1/Screens/ChallengeMode:ChallengeModeUIController"


class Level:
    def __init__(self, scene, look, width, sky):
        self.scene = scene
        self.look = look
        self.width = width
        self.sky = sky
        self.tops = [GROUND] * width  # the top row of the ground in each column, H: none
        self.spike_cells = []
        self.ledges = []  # (col, row, length)
        self.decor = []  # (col, name)
        self.roof = 0  # rows of rock roof (caves)
        self.things = []  # (layer, type, name, x px, y px, w, h, properties)
        self.route = []  # (name, x px, y px)
        for c in range(CLIFF):
            self.tops[c] = 4
        for c in range(END_CLIFF):
            self.tops[width - 1 - c] = 4

    # Ground shapes.
    def raise_ground(self, col, length, height):
        for c in range(col, col + length):
            self.tops[c] = GROUND - height

    def spike_pit(self, col, length):
        for c in range(col, col + length):
            self.tops[c] = self.tops[c] + 1
            self.spike_cells.append((c, self.tops[c] - 1))

    def ledge(self, col, height, length):
        self.ledges.append((col, GROUND - height, length))

    def ground_y(self, col):
        return self.tops[col] * T

    # Things, placed by column and a height above the ground there (in px, to the object's foot).
    def thing(self, layer, kind, name, col, w, h, lift=0, props=None, at_row=None):
        x = col * T + T // 2
        foot = (at_row * T if at_row is not None else self.ground_y(col)) - lift
        self.things.append((layer, kind, name, x - w / 2, foot - h, w, h, props or []))
        return x, foot - h / 2

    def vial(self, col, lift=0, at_row=None):
        return self.thing("Vials", "challenge/Vial", "Vial", col, 12, 14, lift, at_row=at_row)

    def block(self, col, lift=0):
        return self.thing("Breakables", "challenge/ScoreBlock", "ScoreBlock", col, 16, 16, lift)

    def bell(self, col, lift=0):
        return self.thing("Breakables", "challenge/Bell", "Bell", col, 12, 14, lift)

    def shield(self, col, lift=0):
        return self.thing("Breakables", "challenge/ShieldStone", "ShieldStone", col, 16, 16, lift)

    def go(self, name, col, lift=0, dx=0):
        self.route.append((name, col * T + T // 2 + dx, self.ground_y(col) - lift))

    # A vial on the ground, struck standing: the hero stops before it and strikes.
    def ground_vial(self, col):
        self.vial(col)
        self.go("break", col, dx=-14)

    # A vial high in the air, struck with the challenge jump: a jump, then a jump in the air.
    def air_vial(self, col, lift=90):
        self.vial(col, lift=lift)
        self.go("jump", col, dx=-30)
        self.go("airjump", col, dx=-12)

    # A vial on a one-way ledge `height` tiles up from `col`, `length` long: jumped onto, struck there.
    def ledge_vial(self, col, height=3, length=6):
        self.ledge(col, height, length)
        self.go("jump", col - 2)
        self.vial(col + 3, at_row=GROUND - height)
        self.go("break", col + 3, lift=height * T, dx=-14)

    def score_block(self, col):
        self.block(col)
        self.go("break", col, dx=-18)

    def ring_bell(self, col):
        self.bell(col)
        self.go("break", col, dx=-14)

    def shield_stone(self, col):
        self.shield(col)
        self.go("jump", col - 2)

    def spikes(self, col, length=2):
        self.spike_pit(col, length)
        # Jumped from two tiles before; a jump in the air over the pit carries the hero across
        # whether it left the ground there or was still coming down from the last strike.
        self.go("jump", col - 2)
        self.go("airjump", col - 1)

    def vial_count(self):
        return sum(1 for t in self.things if t[1] == "challenge/Vial")

    # Writing.
    def layers(self):
        W = self.width
        ground = [0] * (W * H)
        for c, top in enumerate(self.tops):
            left = self.tops[c - 1] if c > 0 else top
            right = self.tops[c + 1] if c + 1 < W else top
            for r in range(top, H):
                if r == top:
                    lower_l, lower_r = left > top, right > top
                    tile = SINGLE if lower_l and lower_r else END_LEFT if lower_l else END_RIGHT if lower_r else (
                        TOP_TUFTS if (c * 7) % 5 == 0 else TOP)
                else:
                    tile = FACE_LEFT if left > r else FACE_RIGHT if right > r else (
                        FILL_STONES if (c * 3 + r * 5) % 11 == 0 else FILL)
                ground[r * W + c] = tile
        for r in range(self.roof):
            for c in range(W):
                ground[r * W + c] = UNDERSIDE if r == self.roof - 1 else FILL
        ledges = [0] * (W * H)
        for col, row, length in self.ledges:
            for i in range(length):
                ledges[row * W + col + i] = LEDGE_L if i == 0 else LEDGE_R if i == length - 1 else LEDGE
        spikes = [0] * (W * H)
        for c, r in self.spike_cells:
            spikes[r * W + c] = SPIKES
        decor = [0] * (W * H)
        for c, name in self.decor:
            decor[(self.tops[c] - 1) * W + c] = DECOR[name]
        layers = [
            tile_layer(1, "Ground", W, ground, [("order", "int", 0), ("physics", "string", "ground")]),
            tile_layer(2, "Ledges", W, ledges, [("order", "int", 2), ("physics", "string", "oneway")]),
            tile_layer(3, "Spikes", W, spikes, [("order", "int", 5), ("physics", "string", "hazard")]),
            tile_layer(4, "Decoration", W, decor, [("order", "int", 7)]),
        ]
        return layers

    def objects(self):
        next_id = [CORE_ID]

        def new_id():
            value = next_id[0]
            next_id[0] += 1
            return value

        core = {
            "height": 0, "id": new_id(), "name": "LevelCore", "point": True,
            "properties": props([
                # The challenges' own track, whatever the story levels' list holds.
                ("Audio:MusicPlayer.soundTracks", "string", json.dumps(["audio/music/challenge.ogg"])),
                ("GameManager.audioTrack", "int", 0),
                ("GameManager.currentGameLevel", "int", self.scene),
                ("GameManager.currentGameWorld", "int", 1),
                ("HUD:UIManager.numberOfLevelChests", "int", 0),
                ("Main Camera:Camera.backgroundColor", "color", self.sky),
                # The story levels' child icons make no sense against the clock.
                ("Screens/ChallengeMode:ChallengeModeUIController.worldCounterFrame", "string", "#1/HUD/ChildIcons"),
                # Against the clock the difficulty stays what it is.
                ("Screens/SettingsScreen:SettingsScreen.isChallengeMode", "bool", True),
            ]),
            "rotation": 0, "type": "levels/LevelCore", "visible": True, "width": 0,
            "x": CLIFF * T, "y": self.ground_y(CLIFF),
        }
        hero_x = CLIFF * T + 65
        hero = rect(new_id(), "Hero", "hero/Hero", hero_x - 7, self.ground_y(CLIFF) - 28, 14, 28, props([
            ("HeroBody/States:JumpState.challengeModeJump", "bool", True),
            ("HeroBody:Agent.challengeMode", "bool", True),
        ]))
        core_objects = [core, hero]
        # The leaderboard submission of a new best time goes through the achievements.
        achievements_id = new_id()
        core_objects.append(rect(achievements_id, "Achievements", "interface/Achievements", CLIFF * T, self.ground_y(CLIFF) - 16,
                                 16, 16, []))
        core["properties"] = props([(p["name"], p["type"], p["value"]) for p in core["properties"]] + [
            ("Screens/ChallengeMode:ChallengeModeUIController.achievementsProcessor", "string",
             "#%d:AchievementsProcessor" % achievements_id)])
        start_col = CLIFF + 7
        start_id = new_id()
        start = rect(start_id, "StartLine", "challenge/StartLine", start_col * T, self.ground_y(start_col) - 16, 16, 16,
                     props([("BoxDetector.OnCollisionEnterEvent", "string", json.dumps([
                         binding(CHALLENGE, "StartChallengeTimer"),
                         binding(CHALLENGE, "ActivateChallengeTimer", True),
                         binding("#%d:BoxDetector" % start_id, "SetEnabled", False)]))]))
        core_objects.append(start)
        groups = {}
        for layer, kind, name, x, y, w, h, extra in self.things:
            groups.setdefault(layer, []).append(rect(new_id(), name, kind, x, y, w, h, props(extra)))
        end_col = self.width - END_CLIFF - 4
        finale = rect(new_id(), "LevelEnd", "world/FinaleBanner", end_col * T + 8 - 12, self.ground_y(end_col) - 40, 24, 40,
                      props([("Banner.OnFinaleEvent", "string", json.dumps([
                          binding("#1:SpawnPointController", "ClearSpawnPointOnLevelEnd"),
                          binding("#1:GameManager", "TriggerEndLevelCheck"),
                          binding("#1:GameManager", "PlayLevelClearedTrack"),
                          binding(CHALLENGE, "SaveChallengeTime"),
                          binding(CHALLENGE, "ActivateChallengeTimer", False),
                          binding("#1:GameManager", "SaveChallengeModeData", self.scene),
                          binding("#1/Screens:ScreensController", "LaunchChallengeModeLevelClearedScreen")]))]))
        groups.setdefault("Goals", []).append(finale)
        route = [point(new_id(), name, x, y) for name, x, y in self.route]
        route.append(point(new_id(), "end", end_col * T + 8, self.ground_y(end_col)))
        if self.look != "meadow":
            # Under rock the cave backgrounds take over from the first step.
            trigger = rect(new_id(), "CaveBackgrounds", "", hero_x - 24, self.ground_y(CLIFF) - 150, 48, 150, props([
                ("BackgroundTrigger.UpdateBackground", "string",
                 json.dumps([binding("#1/Backgrounds:CameraBackgroundController", "SwapBackgrounds")])),
                ("BackgroundTrigger.backgroundType", "int", 1),
                ("BackgroundTrigger.collisionSize", "string", "[48, 150]"),
                ("BackgroundTrigger.player", "string", json.dumps(["Player", "PlayerInvincible"]))]))
            core_objects.append(trigger)
        if self.look == "castle":
            # The castle's own night sky and towers in place of the caves' (given the last id, so no
            # other object's id moves).
            backdrop = point(new_id(), "CastleNight", 160, self.ground_y(CLIFF) - 44)
            backdrop["type"] = "world/CastleNight"
            groups["Ambience"] = [backdrop]
            core["properties"] = props([(p["name"], p["type"], p["value"]) for p in core["properties"]] + [
                ("Backgrounds:CameraBackgroundController.caveBackgrounds", "string", json.dumps(["#%d" % backdrop["id"]]))])
        layers = [object_layer(10, "Core", core_objects)]
        for i, name in enumerate(["Vials", "Breakables", "Goals", "Ambience"]):
            if name in groups:
                layers.append(object_layer(11 + i, name, groups[name]))
        layers.append(object_layer(20, "Route", route))
        return layers, next_id[0]

    def write(self):
        objects, next_object = self.objects()
        layers = self.layers() + objects
        m = {
            "compressionlevel": -1, "height": H, "infinite": False, "layers": layers,
            "nextlayerid": 21, "nextobjectid": next_object, "orientation": "orthogonal",
            "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": T,
            "tilesets": [{"firstgid": 1, "source": "tilesets/%s.tsj" % self.look}],
            "tilewidth": T, "type": "map", "version": "1.8", "width": self.width,
        }
        name = "Level%d.tmj" % self.scene
        with open(os.path.join(HERE, name), "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")
        save_with_the_editor(name)


def save_with_the_editor(name):
    """Re-saves the map with the map editor when it is installed, so the file is the editor's own."""
    if not shutil.which("tiled"):
        return
    scratch = name + ".saving.tmj"
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run(["tiled", "--export-map", "json", name, scratch], cwd=HERE, env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.replace(os.path.join(HERE, scratch), os.path.join(HERE, name))


def props(items):
    return [{"name": n, "type": t, "value": v} for n, t, v in sorted(items)]


def whole(value):
    """A number as the editor writes it: an integer when it is one."""
    return int(value) if float(value).is_integer() else value


def rect(oid, name, kind, x, y, w, h, properties):
    x, y, w, h = whole(x), whole(y), whole(w), whole(h)
    o = {"height": h, "id": oid, "name": name}
    if properties:
        o["properties"] = properties
    o.update({"rotation": 0, "type": kind, "visible": True, "width": w, "x": x, "y": y})
    return o


def point(oid, name, x, y):
    x, y = whole(x), whole(y)
    return {"height": 0, "id": oid, "name": name, "point": True, "rotation": 0, "type": "", "visible": True,
            "width": 0, "x": x, "y": y}


def tile_layer(lid, name, width, data, properties):
    return {"data": data, "height": H, "id": lid, "name": name, "opacity": 1, "properties": props(properties),
            "type": "tilelayer", "visible": True, "width": width, "x": 0, "y": 0}


def object_layer(lid, name, objects):
    return {"draworder": "topdown", "id": lid, "name": name, "objects": objects, "opacity": 1,
            "type": "objectgroup", "visible": True, "x": 0, "y": 0}


# The levels. A vial on the ground is struck from just before it ("break"); one in the air is
# reached with a jump and struck with the challenge jump ("airjump": every jump in the air is a
# strike).
def level20():
    lv = Level(20, "meadow", 116, "#ff6fa8dc")
    for c, n in [(14, "flowers"), (22, "tuft"), (31, "bush"), (47, "fence"), (60, "flowers"), (77, "tuft"), (90, "bush")]:
        lv.decor.append((c, n))
    for col in (24, 30, 36):
        lv.ground_vial(col)
    lv.ring_bell(42)
    lv.raise_ground(50, 8, 2)
    lv.go("jump", 48, dx=-8)
    lv.ground_vial(53)
    lv.ground_vial(56)
    lv.score_block(62)
    lv.spike_pit(68, 2)
    lv.go("jump", 66)
    lv.ground_vial(74)
    lv.air_vial(79)
    lv.ground_vial(84)
    lv.ground_vial(89)
    lv.ground_vial(93)
    return lv


def level21():
    lv = Level(21, "cavern", 126, "#ff2a2f45")
    lv.roof = 7
    for c, n in [(15, "rock"), (27, "mushroom"), (40, "rock"), (58, "mushroom"), (83, "rock"), (101, "mushroom")]:
        lv.decor.append((c, n))
    lv.ground_vial(22)
    lv.ground_vial(27)
    lv.shield_stone(32)
    lv.ground_vial(37)
    lv.ledge_vial(42)
    lv.ground_vial(52)
    lv.spikes(56)
    lv.air_vial(64)
    lv.score_block(69)
    lv.ground_vial(72)
    lv.ring_bell(76)
    lv.raise_ground(80, 10, 2)
    lv.go("jump", 78, dx=-8)
    lv.ground_vial(84)
    lv.ground_vial(88)
    lv.air_vial(95)
    lv.ground_vial(101)
    lv.ground_vial(105)
    return lv


def level22():
    lv = Level(22, "castle", 142, "#ff3b3550")
    lv.roof = 7
    for c, n in [(16, "fence"), (29, "sign"), (47, "fence"), (70, "trunk"), (96, "fence"), (112, "sign")]:
        lv.decor.append((c, n))
    lv.ground_vial(20)
    lv.score_block(24)
    lv.ground_vial(28)
    lv.spikes(32)
    lv.ground_vial(38)
    lv.air_vial(42)
    lv.shield_stone(48)
    lv.ledge_vial(52)
    lv.ground_vial(62)
    lv.spikes(66, 3)
    lv.air_vial(74)
    lv.score_block(79)
    lv.ground_vial(83)
    lv.raise_ground(88, 8, 2)
    lv.go("jump", 86, dx=-8)
    lv.ground_vial(91)
    lv.ring_bell(94)
    lv.spikes(100)
    lv.ground_vial(105)
    lv.air_vial(109)
    lv.ground_vial(114)
    lv.ground_vial(117)
    lv.ground_vial(120)
    return lv


def level23():
    lv = Level(23, "meadow", 158, "#ff6fa8dc")
    for c, n in [(14, "flowers"), (26, "bush"), (39, "tuft"), (55, "flowers"), (73, "bush"), (99, "tuft"), (121, "flowers")]:
        lv.decor.append((c, n))
    lv.ground_vial(20)
    lv.air_vial(25)
    lv.ground_vial(31)
    lv.spikes(35)
    lv.ledge_vial(40)
    lv.ground_vial(50)
    lv.shield_stone(54)
    lv.air_vial(59)
    lv.score_block(65)
    lv.ground_vial(69)
    lv.spikes(73, 3)
    lv.ground_vial(80)
    lv.ring_bell(84)
    lv.ledge_vial(88)
    lv.ground_vial(98)
    lv.air_vial(103)
    lv.shield_stone(109)
    lv.ground_vial(113)
    lv.spikes(117)
    lv.ground_vial(122)
    lv.air_vial(126)
    lv.ground_vial(131)
    lv.ground_vial(134)
    return lv


def level24():
    lv = Level(24, "castle", 171, "#ff3b3550")
    lv.roof = 7
    for c, n in [(15, "sign"), (33, "fence"), (52, "trunk"), (77, "fence"), (104, "sign"), (131, "fence")]:
        lv.decor.append((c, n))
    lv.ground_vial(19)
    lv.score_block(23)
    lv.air_vial(28)
    lv.spikes(35)
    lv.ground_vial(40)
    lv.shield_stone(43)
    lv.ledge_vial(47)
    lv.ground_vial(57)
    lv.air_vial(61)
    lv.spikes(68, 3)
    lv.ground_vial(73)
    lv.score_block(77)
    lv.ground_vial(81)
    lv.raise_ground(86, 9, 2)
    lv.go("jump", 84, dx=-8)
    lv.ground_vial(89)
    lv.air_vial(93)
    lv.ring_bell(98)
    lv.spikes(102)
    lv.ledge_vial(107)
    lv.ground_vial(117)
    lv.shield_stone(121)
    lv.air_vial(126)
    lv.ground_vial(131)
    lv.ground_vial(135)
    lv.air_vial(139)
    lv.ground_vial(144)
    lv.ground_vial(147)
    return lv


LEVELS = [level20, level21, level22, level23, level24]


def main():
    for make in LEVELS:
        lv = make()
        lv.write()
        print("Level%d: %d vials" % (lv.scene, lv.vial_count()))


if __name__ == "__main__":
    main()
