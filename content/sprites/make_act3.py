#!/usr/bin/env python3
"""Writes the castle's own sprite sheet (act 3), drawn here in code, and its animator controllers.

Run from anywhere: python3 content/sprites/make_act3.py
Frames are 24x24 pixels at one pixel a world unit, pivot in the middle, into content/sprites/act3/.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from pngfile import write_strip_sheet  # noqa: E402

OUT = os.path.join(HERE, "act3")
S = 24
CLEAR = (0, 0, 0, 0)
SHEET = "sprites/act3/act3.sheet.json"


def frame(paint):
    return [[paint(x, y) for x in range(S)] for y in range(S)]


def layered(*parts):
    """The first part that paints a pixel wins."""
    def paint(x, y):
        for part in parts:
            colour = part(x, y)
            if colour != CLEAR:
                return colour
        return CLEAR
    return paint


def disc(cx, cy, r, inner, outer=None):
    outer = outer or inner
    def paint(x, y):
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        return inner if d < r - 1.5 else outer if d < r else CLEAR
    return paint


def box(x0, y0, x1, y1, colour):
    return lambda x, y: colour if x0 <= x <= x1 and y0 <= y <= y1 else CLEAR


def ring(cx, cy, r, width, colour):
    return lambda x, y: colour if abs(math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r) < width else CLEAR


# Crossbowman: a hooded green archer; its crossbow is a separate frame that turns toward the hero.
GREEN, DARK_GREEN, SKIN, STEEL, WOOD = (60, 140, 70, 255), (30, 80, 40, 255), (230, 190, 150, 255), (170, 175, 190, 255), (120, 80, 40, 255)
archer = layered(box(9, 6, 14, 9, SKIN), box(10, 7, 10, 7, (20, 20, 20, 255)), box(13, 7, 13, 7, (20, 20, 20, 255)),
                 disc(12, 7, 5.5, DARK_GREEN), box(8, 12, 15, 19, GREEN), box(8, 20, 10, 23, DARK_GREEN),
                 box(13, 20, 15, 23, DARK_GREEN))
# Drawing the string: the archer leans into the shot.
archer_draw = layered(box(10, 7, 15, 10, SKIN), box(11, 8, 11, 8, (20, 20, 20, 255)), box(14, 8, 14, 8, (20, 20, 20, 255)),
                      disc(13, 8, 5.5, DARK_GREEN), box(9, 13, 16, 19, GREEN), box(16, 14, 19, 15, SKIN),
                      box(8, 20, 10, 23, DARK_GREEN), box(13, 20, 15, 23, DARK_GREEN))
crossbow = layered(box(11, 11, 22, 12, WOOD), box(20, 6, 21, 17, STEEL), box(12, 13, 13, 16, WOOD))
bolt = layered(box(6, 11, 17, 12, WOOD), box(18, 10, 20, 13, STEEL), box(4, 10, 6, 13, (220, 220, 220, 255)))

# Bone serpent: a skull head and ribbed vertebrae, each part its own object.
BONE, BONE_DARK, EYE_RED = (235, 230, 210, 255), (150, 140, 120, 255), (230, 40, 40, 255)
serpent_head = layered(disc(9, 11, 2, EYE_RED), disc(15, 11, 2, EYE_RED), box(8, 16, 16, 17, BONE_DARK),
                       disc(12, 12, 8, BONE, BONE_DARK))
serpent_body = layered(box(11, 4, 12, 19, BONE_DARK), disc(12, 12, 6, BONE, BONE_DARK))

# Shield guard: a steel knight behind a tall red shield; crouched it is all shield.
RED, RED_DARK, GOLD = (190, 40, 40, 255), (110, 20, 20, 255), (240, 200, 60, 255)
guard_stand = layered(box(14, 8, 19, 21, RED), box(16, 11, 17, 18, GOLD), box(13, 7, 20, 22, RED_DARK),
                      box(8, 2, 12, 7, STEEL), box(9, 4, 11, 4, (30, 30, 40, 255)), box(7, 8, 12, 18, STEEL),
                      box(7, 19, 12, 23, (90, 90, 100, 255)))
guard_crouch = layered(box(14, 12, 19, 21, RED), box(16, 14, 17, 19, GOLD), box(12, 10, 21, 23, RED_DARK),
                       box(7, 12, 11, 16, STEEL), box(8, 14, 10, 14, (30, 30, 40, 255)), box(6, 17, 11, 23, STEEL))

# Wisp: a pale blue flame that follows and shies away.
def wisp(phase):
    def paint(x, y):
        dx, dy = x + 0.5 - 12, y + 0.5 - 14
        flicker = 1.5 * math.sin(phase + y * 0.7)
        if math.hypot(dx, dy) < 4:
            return (235, 250, 255, 255)
        if math.hypot(dx - flicker * 0.3, dy * 0.7 + (3 if dy < 0 else 0)) < 7:
            return (110, 200, 255, 230)
        return CLEAR
    return paint


ember = layered(disc(12, 12, 4, (255, 250, 190, 255)), disc(12, 12, 7, (255, 140, 30, 255), (200, 60, 20, 255)))
pivot = layered(disc(12, 12, 3, (40, 40, 50, 255)), disc(12, 12, 6, (110, 110, 120, 255), (60, 60, 70, 255)))

# Chandelier: a gold ring of candles on a chain.
chandelier = layered(box(11, 0, 12, 8, (90, 90, 90, 255)), box(4, 10, 19, 12, GOLD),
                     box(4, 7, 5, 9, (250, 245, 230, 255)), box(11, 7, 12, 9, (250, 245, 230, 255)),
                     box(18, 7, 19, 9, (250, 245, 230, 255)), box(4, 5, 5, 6, (255, 170, 40, 255)),
                     box(11, 5, 12, 6, (255, 170, 40, 255)), box(18, 5, 19, 6, (255, 170, 40, 255)),
                     box(9, 13, 14, 15, (180, 140, 40, 255)))

# Watching eye: a carved eye on a stone disc; its pupil is at the top so it faces where it turns.
eye = layered(disc(12, 7, 2.5, (20, 10, 30, 255)), disc(12, 9, 5, (250, 240, 200, 255)),
              disc(12, 12, 10, (120, 90, 140, 255), (70, 50, 90, 255)))

# Sigil: a violet rune circle that spins on the wall.
def sigil(x, y):
    dx, dy = x + 0.5 - 12, y + 0.5 - 12
    r = math.hypot(dx, dy)
    if abs(r - 9) < 1.2:
        return (180, 90, 255, 255)
    angle = math.atan2(dy, dx)
    if r < 8 and abs(math.sin(angle * 3)) < 0.18:
        return (220, 160, 255, 255)
    return CLEAR


# Rune plate: a floor plate, dark until stepped on, then glowing cyan.
def rune(lit):
    face = (80, 240, 230, 255) if lit else (70, 70, 90, 255)
    return layered(box(8, 18, 15, 18, face), box(11, 17, 12, 19, face), box(3, 19, 20, 23, (50, 50, 60, 255)))


# Portcullis: iron bars (shut) and the same bars drawn up into the arch (open).
def portcullis(open_):
    def paint(x, y):
        top = 0 if not open_ else 0
        bottom = 23 if not open_ else 5
        if top <= y <= bottom and (x % 6 in (1, 2) or y % 8 == 3):
            return (70, 70, 80, 255) if x % 6 == 1 else (120, 120, 130, 255)
        return CLEAR
    return paint


# Flame jet: an iron grate and three frames of a rising flame.
grate = layered(box(4, 18, 19, 23, (60, 55, 55, 255)), box(6, 19, 7, 22, (20, 20, 20, 255)),
                box(11, 19, 12, 22, (20, 20, 20, 255)), box(16, 19, 17, 22, (20, 20, 20, 255)))


def flame(stage):
    height = (8, 16, 22)[stage]
    def paint(x, y):
        rise = 23 - y
        if rise < 0 or rise > height:
            return CLEAR
        half = 6 * (1 - rise / (height + 1)) + 1
        if abs(x + 0.5 - 12) > half:
            return CLEAR
        return (255, 240, 140, 255) if abs(x + 0.5 - 12) < half / 2 else (255, 110, 20, 255)
    return paint


# Gargoyle: a grey stone head, eyes dark when asleep and burning when it sees the hero.
def gargoyle(awake):
    eyes = (255, 90, 20, 255) if awake else (40, 40, 45, 255)
    return layered(box(7, 9, 9, 10, eyes), box(14, 9, 16, 10, eyes), box(9, 15, 14, 16, (40, 40, 45, 255)),
                   box(4, 2, 6, 6, (120, 120, 125, 255)), box(17, 2, 19, 6, (120, 120, 125, 255)),
                   disc(12, 12, 9, (150, 150, 155, 255), (95, 95, 100, 255)))


# A bare courtyard tree; frost and snow for the colder looks.
def dead_tree(snow):
    BARK, FROST = (170, 135, 100, 255), (235, 240, 255, 255)
    def paint(x, y):
        trunk = 11 <= x <= 12 and y >= 9 or 10 <= x <= 13 and y >= 18
        left = any(x == 11 - k and y in (10 - k, 11 - k) for k in range(8))
        right = any(x == 12 + k and y in (8 - k // 2, 9 - k // 2) for k in range(9))
        twig = (x == 6 and 2 <= y <= 5) or (x == 16 and 2 <= y <= 6)
        if not (trunk or left or right or twig):
            return CLEAR
        if snow == 2 and (left or right or twig):
            return FROST
        if snow == 1 and twig:
            return FROST
        return BARK
    return paint


def torch(stage):
    tip = 4 + stage
    return layered(disc(12, 8 - stage, 3, (255, 240, 150, 255)), disc(12, tip + 4, 5, (255, 130, 30, 255)),
                   box(10, 13, 13, 14, (90, 90, 95, 255)), box(11, 15, 12, 23, WOOD))


# Loose stone: a cracked grey block of the castle's vault or wall, darker than its bricks.
STONE, STONE_DARK = (150, 150, 162, 255), (70, 70, 84, 255)
def loose_stone(x, y):
    if not (4 <= x <= 19 and 4 <= y <= 19):
        return CLEAR
    edge = x in (4, 19) or y in (4, 19)
    crack = (x == y and 6 <= x <= 12) or (x + y == 26 and 11 <= x <= 17) or (x == 12 and 12 <= y <= 16)
    return STONE_DARK if edge or crack else STONE


# Hang hook: an iron ring on a wall bracket, gripped from below.
IRON, IRON_DARK = (120, 125, 140, 255), (50, 52, 64, 255)
hook = layered(box(10, 3, 13, 7, IRON_DARK), ring(12, 12, 5, 1.2, IRON), box(11, 8, 12, 9, IRON_DARK))


FRAMES = [("Archer", archer), ("ArcherDraw", archer_draw), ("Crossbow", crossbow), ("Bolt", bolt), ("SerpentHead", serpent_head),
          ("SerpentBody", serpent_body), ("GuardStand", guard_stand), ("GuardCrouch", guard_crouch),
          ("Wisp_0", wisp(0)), ("Wisp_1", wisp(2)), ("Ember", ember), ("Pivot", pivot), ("Chandelier", chandelier),
          ("Eye", eye), ("Sigil", sigil), ("RuneOff", rune(False)), ("RuneOn", rune(True)),
          ("PortcullisShut", portcullis(False)), ("PortcullisOpen", portcullis(True)), ("Grate", grate),
          ("Flame_0", flame(0)), ("Flame_1", flame(1)), ("Flame_2", flame(2)), ("GargoyleAsleep", gargoyle(False)),
          ("GargoyleAwake", gargoyle(True)), ("Torch_0", torch(0)), ("Torch_1", torch(1)),
          ("DeadTree", dead_tree(0)), ("DeadTreeFrost", dead_tree(1)), ("DeadTreeSnow", dead_tree(2)),
          ("LooseStone", loose_stone), ("Hook", hook)]


def clip(frames, rate=8, loop=True, events=None):
    entry = {"sheet": SHEET, "frames": frames, "frameRate": rate, "loop": loop}
    if events:
        entry["events"] = events
    return entry


def by_state(states):
    """A controller whose AnimState parameter picks the state: [(name, value, clip)], the first the default."""
    return {"parameters": {"AnimState": 0}, "defaultState": states[0][0],
            "states": [{"name": name, "clip": c} for name, _, c in states],
            "transitions": [{"to": name, "conditions": [{"parameter": "AnimState", "mode": "Equals", "value": value}]}
                            for name, value, _ in states]}


CONTROLLERS = {
    # The crossbowman draws on the Shoot trigger; a shooting behaviour on the Shoot state fires the bow.
    "archer": {"parameters": {"Shoot": "trigger", "AnimState": 0}, "defaultState": "Aim",
               "states": [{"name": "Aim", "clip": clip(["Archer"])},
                          {"name": "Shoot", "clip": clip(["ArcherDraw", "ArcherDraw", "Archer"], rate=6, loop=False)}],
               "transitions": [{"from": "Aim", "to": "Shoot", "conditions": [{"parameter": "Shoot"}]},
                               {"from": "Shoot", "to": "Aim", "hasExitTime": True, "exitTime": 1}]},
    # A tree's look by its season (TreeObject.treeType).
    "tree": by_state([("Regular", 0, clip(["DeadTree"])), ("SnowLess", 1, clip(["DeadTreeFrost"])),
                      ("SnowFull", 2, clip(["DeadTreeSnow"]))]),
    # The shield guard's AI sets AnimState: 0 standing, 1 crouched behind the shield.
    "guard": by_state([("Stand", 0, clip(["GuardStand"])), ("Crouch", 1, clip(["GuardCrouch"]))]),
    # A portcullis raised by its sequence: "on" (1) opens it, "off" (2) shuts it.
    "portcullis": by_state([("Shut", 0, clip(["PortcullisShut"])), ("Open", 1, clip(["PortcullisOpen"])),
                            ("Closing", 2, clip(["PortcullisShut"]))]),
    # A flame burst: rises, then its last frame switches the flame off again.
    "flame": {"parameters": {}, "defaultState": "Burst",
              "states": [{"name": "Burst", "clip": clip(["Flame_0", "Flame_1", "Flame_2", "Flame_2", "Flame_1", "Flame_0"],
                                                        rate=8, loop=False,
                                                        events=[{"frame": 5, "function": "ExplosionCompleted"},
                                                                {"frame": 5, "function": "DestroyOnAnimationEnd"}])}],
              "transitions": []},
    # A gargoyle wakes (1) when it comes into view and sleeps (0) when it leaves.
    "gargoyle": by_state([("Asleep", 0, clip(["GargoyleAsleep"])), ("Awake", 1, clip(["GargoyleAwake"]))]),
    "torch": {"parameters": {}, "defaultState": "Burn",
              "states": [{"name": "Burn", "clip": clip(["Torch_0", "Torch_1"], rate=6)}], "transitions": []},
    "wisp": {"parameters": {}, "defaultState": "Float",
             "states": [{"name": "Float", "clip": clip(["Wisp_0", "Wisp_1"], rate=5)}], "transitions": []},
}


def main():
    os.makedirs(OUT, exist_ok=True)
    write_strip_sheet(OUT, "act3", S, [(name, frame(paint)) for name, paint in FRAMES])
    for name, controller in CONTROLLERS.items():
        with open(os.path.join(OUT, name + ".controller.json"), "w") as f:
            json.dump(controller, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
