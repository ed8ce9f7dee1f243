#!/usr/bin/env python3
"""Writes the enemies' sprite sheet (plain pixel art made here, no borrowed art).

Run from anywhere: python3 content/sprites/enemies/make_enemies.py
Frames are 16x16, faced right; the sheet JSON beside it names them. A second sheet over the same
picture draws them at level size (the levels' units are the hero's pixels).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from pngfile import write_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CLEAR = (0, 0, 0, 0)



def slime(x, y):
    # The patroller: a green blob with a lighter belly and one eye looking ahead.
    if (x, y) in ((10, 8), (11, 8)):
        return (20, 30, 20, 255)
    dx, dy = (x - 7.5) / 7.0, (y - 11.0) / 5.5
    if y >= 6 and dx * dx + dy * dy <= 1.0:
        return (150, 230, 120, 255) if y >= 12 and 4 <= x <= 11 else (60, 170, 70, 255)
    return CLEAR


def knight(x, y):
    return knight_pose(0)(x, y)


def knight_pose(swing):
    # The chaser's strike: the sword raised behind the helmet (1), then swept forward over the shield (2).
    def draw(x, y):
        if swing == 1 and (x, y) in ((3, 1), (3, 2), (3, 3), (3, 4), (3, 5), (4, 6)):
            return (225, 230, 240, 255) if y < 6 else (120, 80, 40, 255)  # blade, hilt
        if swing == 2 and y == 5 and 10 <= x <= 15:
            return (225, 230, 240, 255) if x > 10 else (120, 80, 40, 255)  # hilt, blade
        return knight_body(x, y)
    return draw


def knight_body(x, y):
    # The chaser: a grey armoured guard with a red plume, a visor slit and a shield in front.
    if 6 <= x <= 8 and y <= 1:
        return (210, 40, 40, 255)  # plume
    if 5 <= x <= 10 and 2 <= y <= 6:
        return (30, 30, 40, 255) if y == 4 and 7 <= x <= 10 else (150, 155, 165, 255)  # helmet
    if 11 <= x <= 14 and 6 <= y <= 12:
        return (200, 160, 40, 255) if x == 12 and y == 9 else (120, 60, 30, 255)  # shield
    if 4 <= x <= 10 and 7 <= y <= 12:
        return (110, 115, 125, 255)  # body
    if (4 <= x <= 6 or 8 <= x <= 10) and 13 <= y <= 15:
        return (70, 70, 80, 255)  # legs
    return CLEAR


def swordsman(blade):
    # The swordsman: a green-cloaked fighter whose sword is raised (0), swung level (1) or down (2).
    def draw(x, y):
        if blade == 0 and x == 12 and 0 <= y <= 7:
            return (220, 225, 235, 255)
        if blade == 1 and y == 8 and 10 <= x <= 15:
            return (220, 225, 235, 255)
        if blade == 2 and 9 <= y <= 14 and x == 9 + (y - 9):
            return (220, 225, 235, 255)
        if 5 <= x <= 9 and 1 <= y <= 5:
            return (30, 30, 30, 255) if (x, y) == (8, 3) else (230, 190, 150, 255)  # head
        if 4 <= x <= 10 and 6 <= y <= 12:
            return (40, 120, 60, 255)  # cloak
        if (4 <= x <= 6 or 8 <= x <= 10) and 13 <= y <= 15:
            return (90, 60, 40, 255)  # boots
        return CLEAR
    return draw


def bat(awake):
    # The sleeper: a purple bat, wings folded around it while asleep, spread when awake.
    def draw(x, y):
        if awake and (x, y) in ((6, 7), (9, 7)):
            return (255, 220, 60, 255)  # open eyes
        if not awake and y == 7 and x in (5, 6, 9, 10):
            return (40, 10, 50, 255)  # shut eyes
        if (x - 7.5) ** 2 + (y - 8) ** 2 <= 10:
            return (130, 60, 160, 255)  # body
        if awake and 3 <= y <= 9 and (x <= 3 or x >= 12) and abs(y - 6) <= (3 - abs((x if x <= 3 else 15 - x) - 1.5)):
            return (90, 30, 120, 255)  # wings
        if not awake and 5 <= x <= 10 and 9 <= y <= 12:
            return (90, 30, 120, 255)  # folded wings
        if (x, y) in ((6, 3), (9, 3), (6, 4), (9, 4)):
            return (130, 60, 160, 255)  # ears
        return CLEAR
    return draw


def hawk(x, y):
    # The lunger: a brown bird with spread wings and a yellow beak ahead.
    if (x, y) in ((12, 6), (13, 6), (13, 7)):
        return (240, 200, 40, 255)  # beak
    if (x, y) == (10, 5):
        return (20, 20, 20, 255)  # eye
    if (x - 8.5) ** 2 / 9 + (y - 7) ** 2 / 4 <= 1:
        return (150, 95, 50, 255)  # body
    if 2 <= x <= 9 and abs(y - (3 + abs(x - 6) * 0.5)) <= 1:
        return (110, 70, 35, 255)  # wing
    if x <= 4 and 7 <= y <= 9:
        return (110, 70, 35, 255)  # tail
    return CLEAR


def frog(x, y):
    # The jumper: a squat orange toad with big eyes on top.
    if (x, y) in ((10, 5), (5, 5)):
        return (20, 20, 20, 255)  # pupils
    if (x - 10) ** 2 + (y - 5) ** 2 <= 3 or (x - 5) ** 2 + (y - 5) ** 2 <= 3:
        return (250, 250, 230, 255)  # eyes
    if (x - 7.5) ** 2 / 49 + (y - 11) ** 2 / 16 <= 1:
        return (240, 200, 120, 255) if y >= 13 and 3 <= x <= 12 else (220, 110, 30, 255)
    if y == 15 and x in (1, 2, 13, 14):
        return (220, 110, 30, 255)  # feet
    return CLEAR


def gunner(x, y):
    # The shooter: a purple-hooded figure holding a brass tube forward.
    if 9 <= x <= 15 and 7 <= y <= 8:
        return (40, 30, 20, 255) if x == 15 else (200, 160, 60, 255)  # tube and its mouth
    if 4 <= x <= 9 and 1 <= y <= 5:
        return (250, 230, 80, 255) if (x, y) == (8, 3) else (110, 50, 150, 255)  # hood, one glowing eye
    if 3 <= x <= 10 and 6 <= y <= 13:
        return (80, 35, 110, 255)  # robe
    if (4 <= x <= 5 or 8 <= x <= 9) and 14 <= y <= 15:
        return (50, 40, 40, 255)  # feet
    return CLEAR


def rocketeer(x, y):
    # The missile thrower: a red-helmeted trooper with a launcher tube on its shoulder.
    if 3 <= x <= 14 and 5 <= y <= 6:
        if x == 14:
            return (30, 30, 30, 255)  # the tube's mouth
        return (200, 60, 40, 255) if x <= 4 else (110, 120, 90, 255)  # fins, tube
    if 5 <= x <= 9 and 1 <= y <= 4:
        return (130, 220, 250, 255) if 7 <= x <= 9 and y == 3 else (170, 40, 40, 255)  # helmet, visor
    if 4 <= x <= 10 and 7 <= y <= 13:
        return (60, 40, 30, 255) if y == 11 else (210, 110, 60, 255)  # tunic, belt
    if (4 <= x <= 5 or 8 <= x <= 9) and 14 <= y <= 15:
        return (50, 40, 40, 255)  # boots
    return CLEAR


def boar(charging):
    # The dasher: a brown boar, standing (0) or head down with its tusk forward (1).
    def draw(x, y):
        lift = 0 if charging else -1
        if (x, y) == (14, 10 + lift) or (x, y) == (15, 9 + lift):
            return (245, 240, 220, 255)  # tusk
        if (x, y) == (12, 7 + lift):
            return (20, 10, 10, 255)  # eye
        if 10 <= x <= 14 and 6 + lift <= y <= 11 + lift:
            return (140, 90, 50, 255)  # head
        if (x - 6) ** 2 / 30 + (y - 9) ** 2 / 9 <= 1:
            return (110, 70, 40, 255) if y >= 7 else (70, 45, 25, 255)  # body and bristles
        if x in (2, 4, 8, 10) and 12 <= y <= 15:
            return (60, 40, 25, 255)  # legs
        return CLEAR
    return draw


def pop(size):
    # The death burst: an orange ring that grows.
    def draw(x, y):
        d = ((x - 7.5) ** 2 + (y - 7.5) ** 2) ** 0.5
        if abs(d - size) < 1.4:
            return (255, 170, 40, 255)
        if d < size - 1.4:
            return (255, 240, 160, 160)
        return CLEAR
    return draw


FRAMES = [("Slime_0", slime), ("Knight_0", knight), ("Bat_0", bat(False)), ("Bat_1", bat(True)),
          ("Pop_0", pop(2.5)), ("Pop_1", pop(4.5)), ("Pop_2", pop(6.5)), ("Hawk_0", hawk), ("Frog_0", frog),
          ("Sword_0", swordsman(0)), ("Sword_1", swordsman(1)), ("Sword_2", swordsman(2)),
          ("Gunner_0", gunner), ("Boar_0", boar(False)), ("Boar_1", boar(True)),
          ("Knight_1", knight_pose(1)), ("Knight_2", knight_pose(2)),
          ("Rocketeer_0", rocketeer)]


def sheet(x, y):
    return FRAMES[x // 16][1](x % 16, y)


if __name__ == "__main__":
    write_png(os.path.join(HERE, "enemies.png"), 16 * len(FRAMES), 16, sheet)
    frames = {name: {"frame": {"x": 16 * i, "y": 0, "w": 16, "h": 16}, "duration": 100}
              for i, (name, _) in enumerate(FRAMES)}
    meta = {"image": "enemies.png", "size": {"w": 16 * len(FRAMES), "h": 16}, "pixelsPerUnit": 16,
            "frameTags": [{"name": "Pop", "from": 4, "to": 6, "direction": "forward"}]}
    for name, ppu in (("enemies.sheet.json", 16), ("enemies_large.sheet.json", 0.8)):
        with open(os.path.join(HERE, name), "w") as f:
            json.dump({"frames": frames, "meta": dict(meta, pixelsPerUnit=ppu)}, f, indent=1)
            f.write("\n")
