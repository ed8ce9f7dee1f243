#!/usr/bin/env python3
"""Writes the three bosses' sprite sheet (pixel art made here, no borrowed art).

Run from anywhere: python3 content/sprites/bosses/make_bosses.py
Frames are 32x32 and drawn facing the viewer, so a boss reads the same whichever way it is turned;
each state's frames differ in pose and colour so the states tell apart at a glance. The sheet draws
them at level size: 0.6 pixels a unit for the swordsman (about 53 units tall beside the hero's 28),
0.5 for the dragon and the demon. The effects (vanish smoke, shield, ground fire, the shots) share it.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from pngfile import write_png_rows  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 32
CLEAR = (0, 0, 0, 0)


class Canvas:
    def __init__(self):
        self.px = [[CLEAR] * SIZE for _ in range(SIZE)]

    def put(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def ring(self, cx, cy, r, width, c):
        for y in range(SIZE):
            for x in range(SIZE):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if r - width < d <= r:
                    self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.rect(x - width // 2, y - width // 2, x + (width - 1) // 2, y + (width - 1) // 2, c)

    def mirror(self):
        """Copies the left half onto the right, for the symmetric bodies."""
        for y in range(SIZE):
            for x in range(SIZE // 2):
                if self.px[y][x] != CLEAR:
                    self.px[y][SIZE - 1 - x] = self.px[y][x]


STEEL = (215, 222, 235, 255)
GOLD = (240, 196, 60, 255)
SKIN = (232, 188, 148, 255)
DARK = (28, 24, 34, 255)
WHITE = (255, 255, 255, 255)


# The swordsman: a crimson-armoured knight with a plumed helm and a broad sword.
def swordsman(pose, step=0):
    c = Canvas()
    armour = {"idle": (150, 40, 50, 255), "ready": (190, 40, 50, 255), "dash": (210, 60, 40, 255),
              "slam": (220, 90, 30, 255), "swing": (200, 30, 90, 255), "throw": (120, 60, 170, 255)}[pose]
    trim = GOLD
    crouch = 2 if pose in ("dash", "slam") and step >= 1 else 0
    # legs and boots
    c.rect(11, 24 + crouch // 2, 14, 29, (70, 40, 40, 255))
    c.rect(10, 29, 14, 31, DARK)
    # body, belt, shoulders
    c.rect(9, 13 + crouch, 15, 24, armour)
    c.rect(9, 21 + crouch, 15, 22, trim)
    c.rect(7, 12 + crouch, 10, 15, armour)
    # helm with a visor slit and a plume
    c.rect(11, 5 + crouch, 15, 12 + crouch, STEEL)
    c.rect(12, 8 + crouch, 15, 9 + crouch, DARK)
    c.rect(14, 1 + crouch, 15, 5 + crouch, (250, 70, 60, 255))
    c.mirror()
    c.rect(15, 8 + crouch, 16, 9 + crouch, (255, 230, 80, 255) if pose != "idle" else DARK)  # eyes glow in a fight
    # the sword and the arm holding it, by pose
    if pose == "idle":
        c.line(24, 14, 24, 28, STEEL, 2)
        c.rect(22, 13, 26, 14, trim)
    elif pose == "ready":
        c.line(25, 2 + step, 25, 16 + step, STEEL, 2)
        c.rect(23, 16 + step, 27, 17 + step, trim)
    elif pose == "dash":
        c.line(2, 18 + crouch, 14, 18 + crouch, STEEL, 2)  # held low and back
        for y in (14, 20, 26):
            c.line(0, y, 5 + 2 * step, y, (255, 255, 255, 140))  # speed lines
    elif pose == "slam":
        if step == 0:
            c.line(16, 0, 16, 12, STEEL, 2)  # raised high
        else:
            c.line(16, 18, 16, 31, STEEL, 2)  # driven into the ground
            for x in range(2, 30, 3):
                c.put(x, 31, (255, 200, 80, 255))
            if step == 2:
                c.ring(16, 31, 15, 2, (255, 220, 120, 200))
    elif pose == "swing":
        angle_end = [(28, 6), (31, 16), (28, 26)][step]
        c.line(18, 16, angle_end[0], angle_end[1], STEEL, 2)
        c.line(20, 10, 30, 20, (255, 255, 255, 110))  # the arc
    elif pose == "throw":
        c.line(6, 4, 6, 12, STEEL, 2)
        c.line(26, 4, 26, 12, STEEL, 2)
        c.disc(6, 4 - step, 2, (120, 230, 255, 255))
        c.disc(26, 4 - step, 2, (120, 230, 255, 255))
    return c.px


# The dragon: a green winged beast seen from the front.
def dragon(pose, step=0):
    c = Canvas()
    scales = {"fly": (60, 150, 80, 255), "breathe": (70, 170, 70, 255), "drop": (40, 120, 130, 255)}[pose]
    belly = (220, 210, 120, 255)
    wing = (30, 90, 60, 255) if pose != "drop" else (30, 80, 110, 255)
    up = step == 0
    # wings: up or down
    for i in range(12):
        tip = 2 + i // 2 if up else 14 + i // 2
        c.line(2 + i, tip, 12, 14, wing)
    c.disc(15, 17, 7, scales)
    c.rect(12, 16, 15, 24, belly)
    c.rect(12, 24, 14, 28, scales)  # legs
    c.rect(14, 5, 15, 11, scales)  # neck
    c.disc(15, 6, 4, scales)  # head
    c.put(11, 2, (240, 240, 200, 255))  # horns
    c.put(12, 3, (240, 240, 200, 255))
    c.mirror()
    c.rect(13, 5, 13, 5, (255, 60, 40, 255))
    c.rect(18, 5, 18, 5, (255, 60, 40, 255))
    if pose == "breathe":
        c.rect(14, 9, 17, 10 + step, DARK)  # open jaws
        for r, col in ((3 + step, (255, 140, 30, 255)), (1 + step, (255, 240, 120, 255))):
            c.disc(16, 12 + 2 * step, r, col)
    if pose == "drop":
        c.disc(16, 20, 3, (255, 150, 40, 255) if step == 0 else (255, 230, 120, 255))  # glowing belly
    return c.px


# The demon: a violet horned giant; red with rage, laughing, or casting from its forehead gem.
def demon(pose, step=0):
    c = Canvas()
    body = {"idle": (110, 50, 140, 255), "cast": (90, 40, 160, 255), "angry": (190, 40, 40, 255),
            "laugh": (130, 60, 150, 255)}[pose]
    horn = (235, 225, 200, 255)
    c.rect(8, 12, 15, 26, body)  # torso
    c.rect(4, 13, 8, 22, body)  # arms
    c.rect(9, 26, 13, 31, body)  # legs
    c.disc(15, 8, 6, body)  # head
    c.line(10, 4, 7, 0, horn, 2)
    c.mirror()
    c.rect(15, 10, 16, 11, (255, 230, 80, 255))  # forehead gem
    gem = (255, 60, 200, 255) if pose == "cast" else (255, 230, 80, 255)
    c.rect(15, 4, 16, 5, gem)
    eye = (255, 80, 40, 255) if pose == "angry" else (255, 240, 120, 255)
    c.put(12, 8, eye)
    c.put(19, 8, eye)
    if pose == "laugh":
        c.rect(12, 11, 19, 12 + step, DARK)  # wide open mouth
        c.rect(13, 11, 18, 11, WHITE)
    elif pose == "angry":
        c.line(11, 6, 13, 7, DARK)
        c.line(20, 6, 18, 7, DARK)
        c.rect(13, 12, 18, 12, DARK)
        c.disc(3, 22 - step, 3, body)  # fists raised in turn
        c.disc(28, 22 - (1 - step), 3, body)
        for x in (2, 29):
            c.put(x, 3 + 2 * step, (255, 120, 40, 255))  # steam
    elif pose == "cast":
        c.rect(13, 12, 18, 12, DARK)
        c.disc(16, 4, 2 + step, (255, 100, 230, 200))
    else:
        c.rect(13, 12, 18, 12, DARK)
    c.rect(12, 20, 19, 21, GOLD)  # belt
    return c.px


def vanish(step):
    # Purple smoke that swells and thins out.
    c = Canvas()
    r = 6 + 3 * step
    alpha = 230 - 45 * step
    for i, (dx, dy) in enumerate(((0, 0), (-6, 4), (6, 4), (-4, -5), (5, -5))):
        c.disc(16 + dx * (1 + step) // 2, 16 + dy * (1 + step) // 2, max(2, r - 2 * i), (170, 110, 220, alpha))
    c.disc(16, 16, max(1, 4 - step), (250, 240, 255, alpha))
    return c.px


def shield(step):
    c = Canvas()
    c.disc(16, 16, 15, (90, 170, 255, 70))
    c.ring(16, 16, 15, 2, (150, 210, 255, 220 if step == 0 else 160))
    c.ring(16, 16, 11 + step, 1, (200, 235, 255, 110))
    return c.px


def ground_fire(step):
    # A low band of flames whose tongues run along it.
    c = Canvas()
    for x in range(SIZE):
        h = 6 + ((x + 4 * step) % 8 < 4) * 5 + (x * 7 + step * 3) % 3
        for y in range(SIZE - h, SIZE):
            t = (y - (SIZE - h)) / max(h, 1)
            col = (255, 240, 140, 255) if t > 0.7 else (255, 150, 30, 255) if t > 0.3 else (220, 60, 20, 230)
            c.put(x, y, col)
    return c.px


def fireball(hue):
    c = Canvas()
    outer, inner = {"fire": ((255, 110, 20, 255), (255, 235, 130, 255)),
                    "bolt": ((200, 60, 255, 255), (250, 200, 255, 255))}[hue]
    c.disc(16, 16, 12, outer)
    c.disc(18, 14, 6, inner)
    return c.px


def blade():
    # The swordsman's thrown blade: a four-pointed spinning star.
    c = Canvas()
    c.line(16, 2, 16, 30, (150, 230, 255, 255), 4)
    c.line(2, 16, 30, 16, (150, 230, 255, 255), 4)
    c.disc(16, 16, 5, WHITE)
    return c.px


FRAMES = (
    [("Swordsman_Idle_0", swordsman("idle")), ("Swordsman_Ready_0", swordsman("ready", 0)),
     ("Swordsman_Ready_1", swordsman("ready", 1)), ("Swordsman_Dash_0", swordsman("dash", 0)),
     ("Swordsman_Dash_1", swordsman("dash", 1))]
    + [("Swordsman_Slam_%d" % i, swordsman("slam", i)) for i in range(3)]
    + [("Swordsman_Swing_%d" % i, swordsman("swing", i)) for i in range(3)]
    + [("Swordsman_Throw_%d" % i, swordsman("throw", i)) for i in range(2)]
    + [("Dragon_Fly_%d" % i, dragon("fly", i)) for i in range(2)]
    + [("Dragon_Breathe_%d" % i, dragon("breathe", i)) for i in range(2)]
    + [("Dragon_Drop_%d" % i, dragon("drop", i)) for i in range(2)]
    + [("Demon_%s_%d" % (pose.capitalize(), i), demon(pose, i)) for pose in ("idle", "cast", "angry", "laugh")
       for i in range(2)]
    + [("Vanish_%d" % i, vanish(i)) for i in range(4)]
    + [("Shield_%d" % i, shield(i)) for i in range(2)]
    + [("GroundFire_%d" % i, ground_fire(i)) for i in range(2)]
    + [("Fireball_0", fireball("fire")), ("Bolt_0", fireball("bolt")), ("Blade_0", blade())]
)


if __name__ == "__main__":
    columns = 8
    rows_count = (len(FRAMES) + columns - 1) // columns
    width, height = SIZE * columns, SIZE * rows_count
    picture = [[CLEAR] * width for _ in range(height)]
    frames = {}
    for i, (name, pixels) in enumerate(FRAMES):
        ox, oy = SIZE * (i % columns), SIZE * (i // columns)
        for y in range(SIZE):
            picture[oy + y][ox:ox + SIZE] = pixels[y]
        frames[name] = {"frame": {"x": ox, "y": oy, "w": SIZE, "h": SIZE}, "duration": 100}
    write_png_rows(os.path.join(HERE, "bosses.png"), width, height, picture)
    # One sheet per drawing size over the same picture.
    for name, ppu in (("bosses.sheet.json", 0.6), ("bosses_large.sheet.json", 0.5), ("effects.sheet.json", 1.0),
                     ("shots.sheet.json", 3.2)):
        with open(os.path.join(HERE, name), "w") as f:
            json.dump({"frames": frames, "meta": {"image": "bosses.png", "size": {"w": width, "h": height},
                                                  "pixelsPerUnit": ppu}}, f, indent=1)
            f.write("\n")
