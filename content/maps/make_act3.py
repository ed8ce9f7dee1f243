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
    if kind == "string" and not isinstance(value, str):
        value = json.dumps(value)
    return {"name": name, "type": kind, "value": value}


def obj(type_, x, y, w=16, h=16, name="", props=(), **extra):
    entry = {"height": h, "id": 0, "name": name, "rotation": 0, "type": type_, "visible": True, "width": w,
             "x": x, "y": y}
    if props:
        entry["properties"] = sorted(props, key=lambda p: p["name"])
    entry.update(extra)
    return entry


def route(x, name="", y=GROUND_Y - 14):
    return obj("", x, y, 0, 0, name=name)


CAVE_TRIGGER = obj("", 208, 122, 48, 150, name="CaveBackgrounds", props=[
    prop("BackgroundTrigger.UpdateBackground",
         [{"target": "#1/Backgrounds:CameraBackgroundController", "method": "SwapBackgrounds"}]),
    prop("BackgroundTrigger.backgroundType", 1),
    prop("BackgroundTrigger.collisionSize", [48, 150]),
    prop("BackgroundTrigger.player", ["Player", "PlayerInvincible"]),
])

# Per scene: objects added to a layer, and route points inserted before the first point past x.
ADDITIONS = {scene: {"objects": [], "route": []} for scene in range(14, 19)}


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
                            call["arg"] = scene
                    p["value"] = json.dumps(calls)
            if entry.get("type") == "levels/LevelCore":
                entry["properties"].append(prop("Audio:MusicPlayer.soundTracks", CASTLE_TRACKS))
                entry["properties"].sort(key=lambda p: p["name"])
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
        entry = copy.deepcopy(entry)
        entry["id"] = next_id
        next_id += 1
        layers[layer_name]["objects"].append(entry)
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
