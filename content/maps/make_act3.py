#!/usr/bin/env python3
"""Writes act 3 (the castle, scenes 14-18) as editor maps.

Each castle level starts from the ground plan of one act-1 level (its tiles, its route and its
goals: scene 14 from scene 2 ... scene 18 from scene 6), drawn with the castle tileset, indoors
from the first step, with its own music, its own per-level data and the castle's own objects and
enemies added section by section (ADDITIONS below). Run it again after changing an act-1 plan or
an addition, then re-save the maps with tiled (scripts/reexport-maps.sh) and re-record the routes.
"""

import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WORDS = {2: "Two", 3: "Three", 4: "Four", 5: "Five", 6: "Six", 11: "Eleven", 12: "Twelve", 13: "Thirteen",
         14: "Fourteen", 15: "Fifteen", 16: "Sixteen", 17: "Seventeen", 18: "Eighteen"}
CASTLE_TRACK = 2  # index of the castle track in the core's music list (set below)
CASTLE_TRACKS = ["audio/music/level_one.ogg", "audio/music/level_two.ogg", "audio/music/level_castle.ogg"]
SKY = "#ff1c1626"
GROUND_Y = 272  # the ground line of every act-1 plan (row 17)


def prop(name, value, kind=None):
    if kind is None:
        kind = {bool: "bool", int: "int", float: "float"}.get(type(value), "string")
    if kind == "string" and not isinstance(value, str) and not links(value):
        value = json.dumps(value)
    return {"name": name, "type": kind, "value": value}


def links(value):
    """Whether a value names placed objects (resolved to map ids once they have them)."""
    return isinstance(value, list) and any(isinstance(item, dict) and ("path" in item or isinstance(item.get("target"), dict))
                                           for item in value)


def obj(type_, x, y, w=16, h=16, name="", props=(), **extra):
    """An object centred on (x, y); the editor keeps a rectangle's top-left corner."""
    entry = {"height": h, "id": 0, "name": name, "rotation": 0, "type": type_, "visible": True, "width": w,
             "x": x - w / 2, "y": y - h / 2}
    if props:
        entry["properties"] = sorted(props, key=lambda p: p["name"])
    entry.update(extra)
    return entry


def route(x, name="", y=GROUND_Y - 14):
    return obj("", x, y, 0, 0, name=name)


CAVE_TRIGGER = obj("", 232, 197, 48, 150, name="CaveBackgrounds", props=[
    prop("BackgroundTrigger.UpdateBackground",
         [{"target": "#1/Backgrounds:CameraBackgroundController", "method": "SwapBackgrounds"}]),
    prop("BackgroundTrigger.backgroundType", 1),
    prop("BackgroundTrigger.collisionSize", [48, 150]),
    prop("BackgroundTrigger.player", ["Player", "PlayerInvincible"]),
])

# Per scene: objects added to a layer, and route points inserted before the first point past x.
ADDITIONS = {scene: {"objects": [], "route": []} for scene in range(14, 19)}
HERO = "#2/HeroBody"  # the hero's moving body (map id 2 in every act-1 plan)


def add(scene, layer, type_, x, y, size=16, name="", props=()):
    """Places a prefab with its centre at (x, y), y counted down from the map's top."""
    entry = obj(type_, x, y, size, size, name=name or type_.split("/")[-1], props=list(props))
    ADDITIONS[scene]["objects"].append((layer, entry))
    return entry


def on_ground(height):
    return GROUND_Y - height / 2


def torches(scene, *xs):
    for x in xs:
        add(scene, "Castle", "world/Torch", x, 222, 24)


def crossbowman(scene, x, ground=GROUND_Y):
    add(scene, "Enemies", "enemies/Crossbowman", x, ground - 12, 24)


def shield_guard(scene, x, ground=GROUND_Y):
    add(scene, "Enemies", "enemies/ShieldGuard", x, ground - 12, 24)


def wisp(scene, x, y):
    add(scene, "Enemies", "enemies/Wisp", x, y, 16)


def serpent(scene, x0, x1, y):
    """A bone serpent patrolling between two points of a path drawn in the map."""
    path = obj("", x0, y, 0, 0, name="SerpentPath", polyline=[{"x": 0, "y": 0}, {"x": x1 - x0, "y": 0}])
    ADDITIONS[scene]["objects"].append(("Castle", path))
    add(scene, "Enemies", "enemies/BoneSerpent", x0, y, 24, props=[
        prop("Patrol._patrolPoints", [{"path": path, "point": 0}, {"path": path, "point": 1}])])


def runes_and_portcullis(scene, x_runes, x_door, ground=GROUND_Y):
    door = add(scene, "Gates", "world/Portcullis", x_door, ground - 32, 16)
    for x in x_runes:
        add(scene, "Gates", "world/RunePlate", x, ground - 12, 24,
            props=[prop("CollisionTrigger.OnCollisionEvent",
                        [{"target": door, "method": "TriggerSequenceCount", "component": "MultipleSequenceController"}])])


def firebar(scene, x, y):
    add(scene, "Hazards", "hazards/Firebar", x, y, 16)


def flame_jets(scene, x, ground=GROUND_Y):
    add(scene, "Hazards", "hazards/FlameJets", x, ground - 12, 24)


def decor(scene, type_, x, y, size=24, props=()):
    add(scene, "Castle", type_, x, y, size, props=props)


def watching_eye(scene, x, y):
    decor(scene, "world/WatchingEye", x, y, props=[prop("RotateTowardsBehaviour.target", HERO + ":Transform")])


def force_field(scene, x, ground=GROUND_Y):
    add(scene, "Items", "collectibles/ForceFieldPowerUp", x, ground - 10, 12)


# Scene 14: the castle gate. Torches, the first crossbowman, a wisp, two runes that lift the
# portcullis before the finale.
torches(14, 400, 900, 1420, 2000, 2620, 3300)
decor(14, "world/CourtyardTree", 290, GROUND_Y - 12)
decor(14, "world/CourtyardTree", 1150, GROUND_Y - 12, props=[prop("TreeObject.treeType", 1)])
decor(14, "world/Chandelier", 700, 190, 32)
decor(14, "world/Sigil", 1200, 200, 32)
decor(14, "hazards/Gargoyle", 3200, 180)
watching_eye(14, 2950, 196)
force_field(14, 800)
crossbowman(14, 1860)
wisp(14, 3300, 220)
runes_and_portcullis(14, [3400, 3460], 3540)


def fight(scene, x):
    ADDITIONS[scene]["route"].append(route(x, "fight"))


# Scene 15: the cellars. A shield guard, a firebar over the way, a bone serpent above the stairs'
# foot, a wisp, and a crossbowman on the block before the gate.
torches(15, 300, 1000, 1800, 2620, 3000, 3700)
decor(15, "world/Chandelier", 1700, 170, 32)
decor(15, "world/Sigil", 2000, 190, 32)
decor(15, "hazards/Gargoyle", 3400, 180)
watching_eye(15, 600, 200)
shield_guard(15, 1250)
fight(15, 1226)
firebar(15, 2160, 186)
wisp(15, 2700, 220)
serpent(15, 3250, 3450, 206)
add(15, "Items", "collectibles/Heart", 3230, GROUND_Y - 10, 12)
ADDITIONS[15]["remove"] = [97]  # the plan's knight by the last chest: a shield guard holds that spot
shield_guard(15, 3456)
crossbowman(15, 2060, ground=224)

# Scene 16: the great hall. Flame jets behind the ladder, a guard, a serpent over the stepping
# floor's end, a wisp, a firebar and a crossbowman by the last chest.
torches(16, 300, 700, 1250, 2000, 2600, 3200, 3800)
decor(16, "world/Chandelier", 2450, 160, 32)
decor(16, "world/Sigil", 1000, 190, 32)
decor(16, "hazards/Gargoyle", 3000, 170)
watching_eye(16, 4300, 200)
force_field(16, 2400)
shield_guard(16, 1240)
fight(16, 1216)
flame_jets(16, 1790)
serpent(16, 2850, 3010, 212)
wisp(16, 2480, 215)
firebar(16, 4250, 186)
crossbowman(16, 3950)
fight(16, 3926)

# Scene 17: the armoury. Flame jets by the boar, a firebar, a guard past the gate, a serpent, and
# a crossbowman between the runes and their portcullis before the finale.
torches(17, 400, 1000, 1800, 2300, 2900, 3600, 4200)
decor(17, "world/Chandelier", 3300, 60, 32)
decor(17, "world/Sigil", 2700, 200, 32)
decor(17, "hazards/Gargoyle", 1500, 200)
watching_eye(17, 3950, 200)
flame_jets(17, 1790)
firebar(17, 2600, 186)
shield_guard(17, 2520)
fight(17, 2500)
wisp(17, 2860, 215)
crossbowman(17, 4290)
serpent(17, 4000, 4150, 212)
runes_and_portcullis(17, [4190, 4250], 4330)

# Scene 18: the keep. Everything closer together.
torches(18, 300, 900, 1500, 2100, 2700, 3300, 3900, 4300)
decor(18, "world/Chandelier", 1000, 170, 32)
decor(18, "world/Sigil", 3400, 200, 32)
decor(18, "hazards/Gargoyle", 2900, 180)
decor(18, "hazards/Gargoyle", 4400, 180)
watching_eye(18, 2000, 200)
force_field(18, 3060)
shield_guard(18, 780)
fight(18, 770)
flame_jets(18, 2200)
serpent(18, 2640, 2800, 212)
firebar(18, 3150, 186)
wisp(18, 3700, 210)
crossbowman(18, 4080)
fight(18, 4060)
runes_and_portcullis(18, [4300, 4350], 4410)


def rename(value, scene, base):
    """Moves a base level's per-level names and paths to the castle level's."""
    if not isinstance(value, str):
        return value
    story_of = {2: "One", 3: "Two", 4: "Three", 5: "Four", 6: "Five"}
    castle_story = {14: "Eleven", 15: "Twelve", 16: "Thirteen", 17: "Fourteen", 18: "Fifteen"}
    for kind in ("ChestsCollected", "KidsRescued"):
        value = value.replace("Level%s%s" % (story_of[base], kind), "Level%s%s" % (castle_story[scene], kind))
    for kind in ("Chest", "Child", "Gate", "Secret"):
        value = value.replace("Level%s%s" % (WORDS[base], kind), "Level%s%s" % (WORDS[scene], kind))
    return value


def resolve(value):
    """Turns the placed objects named in a property (links to entries) into their map ids."""
    if not links(value):
        return value
    def link(item):
        if isinstance(item, dict) and "path" in item:
            return "#%d/P%d:Transform" % (item["path"]["id"], item["point"])
        if isinstance(item, dict) and isinstance(item.get("target"), dict):
            item = dict(item)
            item["target"] = "#%d:%s" % (item["target"]["id"], item.pop("component"))
        return item
    return json.dumps([link(item) for item in value])


def occlusion():
    """The camera switches off the lights far from the view."""
    return [prop("Main Camera:LightOcclusion.occludeDistance", 260.0)]


def build(scene, base):
    with open(os.path.join(HERE, "Level%d.tmj" % base)) as f:
        level = json.load(f)
    level["tilesets"] = [{"firstgid": 1, "source": "tilesets/castle.tsj"}]
    level["backgroundcolor"] = "#" + SKY[3:]
    next_id = level["nextobjectid"]
    layers = {layer["name"]: layer for layer in level["layers"] if layer["type"] == "objectgroup"}
    for layer in layers.values():
        for entry in layer["objects"]:
            for p in entry.get("properties", []):
                p["value"] = rename(p["value"], scene, base)
                if p["name"] == "GameManager.currentGameLevel":
                    p["value"] = scene
                elif p["name"] == "GameManager.currentGameWorld":
                    p["value"] = 3
                elif p["name"] == "GameManager.audioTrack":
                    p["value"] = CASTLE_TRACK
                elif p["name"] == "Main Camera:Camera.backgroundColor":
                    p["value"] = SKY
                elif p["name"] == "Banner.OnFinaleEvent":
                    calls = json.loads(p["value"])
                    for call in calls:
                        if call["method"] == "SaveGameData":
                            call["arg"] = scene - 1  # the story level: levels cleared counts them
                    p["value"] = json.dumps(calls)
            if entry.get("type") == "levels/LevelCore":
                entry["properties"].append(prop("Audio:MusicPlayer.soundTracks", CASTLE_TRACKS))
                entry["properties"].sort(key=lambda p: p["name"])
    for layer in layers.values():
        layer["objects"] = [e for e in layer["objects"] if e["id"] not in ADDITIONS[scene].get("remove", [])]
    goals = layers["Goals"]["objects"]
    if not any(entry.get("name") == "CaveBackgrounds" for entry in goals):
        trigger = copy.deepcopy(CAVE_TRIGGER)
        trigger["id"] = next_id
        next_id += 1
        goals.insert(0, trigger)

    for layer_name, entry in ADDITIONS[scene]["objects"]:
        if layer_name not in layers:
            group = {"draworder": "topdown", "id": level["nextlayerid"], "name": layer_name, "objects": [],
                     "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0}
            level["nextlayerid"] += 1
            route_index = level["layers"].index(layers["Route"])
            level["layers"].insert(route_index, group)
            layers[layer_name] = group
        entry["id"] = next_id
        next_id += 1
        layers[layer_name]["objects"].append(entry)
    for _, entry in ADDITIONS[scene]["objects"]:
        for p in entry.get("properties", []):
            p["value"] = resolve(p["value"])
    core = next(entry for entry in layers["Core"]["objects"] if entry.get("type") == "levels/LevelCore")
    core["properties"] += occlusion()
    core["properties"].sort(key=lambda p: p["name"])
    points = layers["Route"]["objects"]
    for point in ADDITIONS[scene]["route"]:
        point = copy.deepcopy(point)
        point["id"] = next_id
        next_id += 1
        at = next((i for i, p in enumerate(points) if p["x"] > point["x"] and p["name"] != "end"), len(points) - 1)
        # A detour point (into a room to the left) keeps its place after the point it follows.
        points.insert(at, point)
    level["nextobjectid"] = next_id
    with open(os.path.join(HERE, "Level%d.tmj" % scene), "w") as f:
        json.dump(level, f, indent=1)
        f.write("\n")


def data_files(scene):
    root = os.path.join(HERE, "..", "data")
    word = WORDS[scene]
    for n in ("One", "Two", "Three"):
        for folder, kind, type_, key in (("chests", "Chest", "ChestDataSO", "ChestName"),
                                         ("children", "Child", "NPCDataSO", "NPCName")):
            path = os.path.join(root, folder, "Level%s%s%s.json" % (word, kind, n))
            with open(path, "w") as f:
                json.dump({"type": type_, "fields": {key: "Level%s%s%s" % (word, kind, n)}}, f, indent=2)
                f.write("\n")
    with open(os.path.join(root, "switches", "Level%sGate.json" % word), "w") as f:
        json.dump({"type": "SwitchDataSO", "fields": {}}, f, indent=2)
        f.write("\n")


def main():
    for scene in range(14, 19):
        build(scene, scene - 12)
        data_files(scene)
        print("maps/Level%d.tmj from maps/Level%d.tmj" % (scene, scene - 12))


if __name__ == "__main__":
    main()
