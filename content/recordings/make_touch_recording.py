#!/usr/bin/env python3
"""Writes the touch run of level 2 (recordings/<scene>.touch.replay.json) from its keyboard route.

Run from anywhere: python3 content/recordings/make_touch_recording.py [build-index]
Level 2 is found through the build list in content/project.json (index 2 unless given), and its
keyboard recording (recordings/<scene>.replay.json, written by the route tools) is played by
fingers on the HUD's touch controls instead: one finger holds the fixed stick while a key of
A, D, W or S is down (pushed fully its way), others press jump, attack, dash, swap and switch.
Remake it whenever the level, its route or the HUD's default layout changes.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

# SDL scancodes of the route's keys.
STICK_KEYS = {7: (1, 0), 4: (-1, 0), 26: (0, 1), 22: (0, -1)}  # d, a, w, s
BUTTON_KEYS = {44: "jump", 40: "attack", 225: "dash", 20: "swap", 6: "switch"}  # space, enter, lshift, q, c
STICK_FINGER = 0
BUTTON_FINGERS = {"jump": 1, "attack": 2, "dash": 3, "swap": 4, "switch": 5}

# The HUD's default layout (content/prefabs/interface/HUD.prefab.json with the defaults of
# content/data/MobileControlsData.json) in canvas units of its 640 x 360 canvas, from the
# bottom-left corner; the screen is the project's reference resolution, 3 pixels a unit.
CANVAS_HEIGHT = 360
STICK = (264 - 131, 52)
STICK_PULL = 50  # past the stick's radius of 40: full deflection
BUTTONS = {"jump": (640 - 131, 52), "attack": (640 - 184, 70), "dash": (640 - 157, 149),
           "swap": (640 - 75, 125), "switch": (640 - 283, 42)}


def level_scene(index):
    with open(os.path.join(CONTENT, "project.json")) as f:
        project = json.load(f)
    for scene in project["scenes"]:
        if scene["index"] == index:
            return scene["path"]
    raise SystemExit("no scene %d in the build list" % index)


def to_screen(point, scale):
    return [round(point[0] * scale, 3), round(point[1] * scale, 3)]


def touch(finger, phase, point, scale):
    return {"kind": "touch", "device": finger, "phase": phase, "position": to_screen(point, scale)}


def convert(keyboard, scale):
    held = set()
    frames = []
    for entry in keyboard["frames"]:
        events = []
        for event in entry["events"]:
            if event["kind"] != "key":
                continue
            code, down = event["control"], event["value"] > 0
            if code in STICK_KEYS:
                was = bool(held & STICK_KEYS.keys())
                (held.add if down else held.discard)(code)
                x = sum(STICK_KEYS[k][0] for k in held if k in STICK_KEYS)
                y = sum(STICK_KEYS[k][1] for k in held if k in STICK_KEYS)
                pulled = (STICK[0] + x * STICK_PULL, STICK[1] + y * STICK_PULL)
                if not held & STICK_KEYS.keys():
                    events.append(touch(STICK_FINGER, "ended", STICK, scale))
                    continue
                if not was:
                    events.append(touch(STICK_FINGER, "began", STICK, scale))
                events.append(touch(STICK_FINGER, "moved", pulled, scale))
            elif code in BUTTON_KEYS:
                name = BUTTON_KEYS[code]
                events.append(touch(BUTTON_FINGERS[name], "began" if down else "ended", BUTTONS[name], scale))
        if events:
            frames.append({"frame": entry["frame"], "events": events})
    return frames


def main():
    index = int(sys.argv[1]) if len(sys.argv) > 1 else 2
    scene = level_scene(index)
    name = os.path.basename(scene).split(".")[0]
    with open(os.path.join(HERE, name + ".replay.json")) as f:
        keyboard = json.load(f)
    with open(os.path.join(CONTENT, "project.json")) as f:
        height = json.load(f).get("referenceResolution", [1920, 1080])[1]
    run = {"version": 1, "scene": scene, "seed": keyboard.get("seed", 12345),
           "frameDelta": keyboard.get("frameDelta", 1 / 60), "frameCount": keyboard["frameCount"],
           "frames": convert(keyboard, height / CANVAS_HEIGHT)}
    with open(os.path.join(HERE, name + ".touch.replay.json"), "w") as f:
        json.dump(run, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
