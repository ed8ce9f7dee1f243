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

HERE = os.path.dirname(os.path.abspath(__file__))
T = 16
H = 24
GROUND = 17  # the row of the ground's top
CLIFF = 10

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
    def __init__(self, scene, look, width, sky, track):
        self.scene = scene
        self.look = look
        self.width = width
        self.sky = sky
        self.track = track
        self.tops = [GROUND] * width  # the top row of the ground in each column, H: none
        self.spikes = []
        self.ledges = []  # (col, row, length)
        self.decor = []  # (col, name)
        self.roof = 0  # rows of rock roof (caves)
        self.things = []  # (layer, type, name, x px, y px, w, h, properties)
        self.route = []  # (name, x px, y px)
        for c in range(CLIFF):
            self.tops[c] = 4
            self.tops[width - 1 - c] = 4

    # Ground shapes.
    def raise_ground(self, col, length, height):
        for c in range(col, col + length):
            self.tops[c] = GROUND - height

    def spike_pit(self, col, length):
        for c in range(col, col + length):
            self.tops[c] = self.tops[c] + 1
            self.spikes.append((c, self.tops[c] - 1))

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
        self.go("attack", col, dx=-14)
        self.go("wait 30", col, dx=-14)

    # A vial high in the air, struck with the challenge jump: a jump, then a jump in the air.
    def air_vial(self, col, lift=90):
        self.vial(col, lift=lift)
        self.go("jump", col, dx=-30)
        self.go("airjump", col, dx=-12)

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
        for c, r in self.spikes:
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
                ("GameManager.audioTrack", "int", self.track),
                ("GameManager.currentGameLevel", "int", self.scene),
                ("GameManager.currentGameWorld", "int", 1),
                ("HUD:UIManager.numberOfLevelChests", "int", 0),
                ("Main Camera:Camera.backgroundColor", "color", self.sky),
                # The story levels' child icons make no sense against the clock.
                ("Screens/ChallengeMode:ChallengeModeUIController.worldCounterFrame", "string", "#1/HUD/ChildIcons"),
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
        end_col = self.width - CLIFF - 4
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
        layers = [object_layer(10, "Core", core_objects)]
        for i, name in enumerate(["Vials", "Breakables", "Goals"]):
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
        with open(os.path.join(HERE, "Level%d.tmj" % self.scene), "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")


def props(items):
    return [{"name": n, "type": t, "value": v} for n, t, v in sorted(items)]


def rect(oid, name, kind, x, y, w, h, properties):
    o = {"height": h, "id": oid, "name": name}
    if properties:
        o["properties"] = properties
    o.update({"rotation": 0, "type": kind, "visible": True, "width": w, "x": x, "y": y})
    return o


def point(oid, name, x, y):
    return {"height": 0, "id": oid, "name": name, "point": True, "rotation": 0, "type": "", "visible": True,
            "width": 0, "x": x, "y": y}


def tile_layer(lid, name, width, data, properties):
    return {"data": data, "height": H, "id": lid, "name": name, "opacity": 1, "properties": props(properties),
            "type": "tilelayer", "visible": True, "width": width, "x": 0, "y": 0}


def object_layer(lid, name, objects):
    return {"draworder": "topdown", "id": lid, "name": name, "objects": objects, "opacity": 1,
            "type": "objectgroup", "visible": True, "x": 0, "y": 0}


# The levels. A vial on the ground is struck from just before it ("attack"); one in the air is
# reached with a jump and struck with the challenge jump ("airjump": every jump in the air is a
# strike).
def level20():
    lv = Level(20, "meadow", 110, "#ff6fa8dc", 0)
    for c, n in [(14, "flowers"), (22, "tuft"), (31, "bush"), (47, "fence"), (60, "flowers"), (77, "tuft"), (90, "bush")]:
        lv.decor.append((c, n))
    for col in (24, 30, 36):
        lv.ground_vial(col)
    lv.bell(42)
    lv.go("attack", 42, dx=-14)
    lv.go("wait 30", 42, dx=-14)
    lv.raise_ground(50, 8, 2)
    lv.go("jump", 48, dx=-8)
    lv.ground_vial(53)
    lv.ground_vial(56)
    lv.block(62)
    lv.go("attack", 62, dx=-16)
    lv.go("wait 30", 62, dx=-16)
    lv.go("attack", 62, dx=-16)
    lv.go("wait 30", 62, dx=-16)
    lv.spike_pit(68, 2)
    lv.go("jump", 66)
    lv.ground_vial(74)
    lv.air_vial(79)
    lv.ground_vial(84)
    lv.ground_vial(89)
    lv.ground_vial(93)
    return lv


LEVELS = [level20]


def main():
    for make in LEVELS:
        lv = make()
        lv.write()
        print("Level%d: %d vials" % (lv.scene, lv.vial_count()))


if __name__ == "__main__":
    main()
