#!/usr/bin/env python3
"""Writes the sprite sheet of projectiles, breakables and moving hazards (drawn here in code).

Run from anywhere: python3 content/sprites/motion/make_motion.py
Frames are 16x16 pixels at one pixel a world unit, pivot in the middle.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from pngfile import write_strip_sheet  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
S = 16
CLEAR = (0, 0, 0, 0)



def frame(paint):
    """16x16 pixels from paint(x, y) -> colour, y counted from the top."""
    return [[paint(x, y) for x in range(S)] for y in range(S)]


def disc(cx, cy, r, inner, outer):
    def paint(x, y):
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        return inner if d < r - 1.5 else outer if d < r else CLEAR
    return paint


def shot(x, y):
    return disc(8, 8, 4, (255, 240, 120, 255), (240, 120, 30, 255))(x, y)


def missile(x, y):
    if 3 <= x <= 11 and 6 <= y <= 9:
        return (200, 200, 210, 255) if x < 10 else (220, 40, 40, 255)
    if 12 <= x <= 13 and 7 <= y <= 8:
        return (220, 40, 40, 255)
    if x <= 2 and 5 <= y <= 10:
        return (255, 160, 40, 255)  # exhaust
    return CLEAR


def crate(x, y):
    edge = x in (0, 15) or y in (0, 15)
    brace = x == y or x == 15 - y
    if edge:
        return (90, 55, 25, 255)
    if brace:
        return (120, 75, 35, 255)
    return (180, 120, 60, 255)


def tile(cracked):
    def paint(x, y):
        mortar = y % 8 == 7 or (x + (4 if y // 8 else 0)) % 8 == 7
        if cracked and (abs(x - y) <= 0 or (x == 10 and y > 8)):
            return (40, 30, 30, 255)
        return (110, 110, 120, 255) if mortar else (160, 80, 70, 255)
    return paint


def platform(stage):
    """0 whole, 1 cracking, 2 gone (a faint outline), 3 rebuilding."""
    def paint(x, y):
        if y < 10:
            return CLEAR
        if stage == 2:
            return (150, 120, 90, 70) if y == 10 or y == 15 else CLEAR
        if stage == 1 and (x + y) % 5 == 0:
            return (50, 35, 20, 255)
        if stage == 3 and (x + y) % 3 == 0:
            return CLEAR
        return (170, 130, 80, 255) if y < 12 else (120, 90, 55, 255)
    return paint


def jump_pad(x, y):
    if y >= 12:
        return (60, 60, 70, 255)
    if 8 <= y < 12 and (x % 4 in (1, 2)):
        return (180, 180, 190, 255)  # spring
    if 6 <= y < 8:
        return (40, 200, 90, 255)
    return CLEAR


def saw(x, y):
    a = math.atan2(y + 0.5 - 8, x + 0.5 - 8)
    r = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
    teeth = 6.5 + 1.5 * (math.cos(a * 8) > 0)
    if r < 2:
        return (60, 60, 60, 255)
    if r < teeth:
        return (200, 200, 210, 255)
    return CLEAR


def ball(x, y):
    return disc(8, 8, 7, (90, 90, 100, 255), (40, 40, 50, 255))(x, y)


def gun(x, y):
    if 2 <= x <= 14 and 6 <= y <= 8:
        return (70, 70, 80, 255)
    if 3 <= x <= 5 and 9 <= y <= 12:
        return (110, 70, 40, 255)
    return CLEAR


FRAMES = [("Shot", shot), ("Missile", missile), ("Crate", crate), ("Tile", tile(False)),
          ("TileCracked", tile(True)), ("Platform_0", platform(0)), ("Platform_1", platform(1)),
          ("Platform_2", platform(2)), ("Platform_3", platform(3)), ("JumpPad", jump_pad), ("Saw", saw),
          ("Ball", ball), ("Gun", gun)]


def main():
    write_strip_sheet(HERE, "motion", S, [(name, frame(paint)) for name, paint in FRAMES])


if __name__ == "__main__":
    main()
