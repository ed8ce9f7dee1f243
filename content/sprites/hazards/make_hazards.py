#!/usr/bin/env python3
"""Writes the sprite sheet of the turret, the dragon statue, fireballs, boulders, the laser row, the
chained weight and the lava pool (drawn here in code).

Run from anywhere: python3 content/sprites/hazards/make_hazards.py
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
STEEL = (110, 115, 130, 255)
DARK = (50, 52, 60, 255)
STONE = (120, 110, 95, 255)
STONE_DARK = (80, 72, 60, 255)


def frame(paint):
    """16x16 pixels from paint(x, y) -> colour, y counted from the top."""
    return [[paint(x, y) for x in range(S)] for y in range(S)]


def turret(firing):
    """A squat cannon on a base, barrel to the left; firing shows a flash at the muzzle."""
    def paint(x, y):
        if y >= 12:
            return DARK
        if 4 <= x <= 13 and 5 <= y <= 11:
            return STEEL if (x + y) % 7 else DARK
        if x <= 3 and 7 <= y <= 9:
            return (200, 60, 40, 255) if x <= 1 and firing else DARK
        if firing and x <= 1 and 5 <= y <= 11:
            return (255, 220, 80, 255)
        return CLEAR
    return paint


def statue(mouth):
    """A stone dragon head facing right; mouth 0 closed, 1 open, 2 half shut."""
    gap = {0: 0, 1: 3, 2: 1}[mouth]
    def paint(x, y):
        if y >= 13:
            return STONE_DARK  # plinth
        if 2 <= x <= 9 and 2 <= y <= 12:
            return STONE if (x * 3 + y) % 9 else STONE_DARK
        if 10 <= x <= 14 and 5 <= y <= 7:
            return STONE  # upper jaw
        if 10 <= x <= 14 and 8 + gap <= y <= 10 + gap and y <= 12:
            return STONE  # lower jaw
        if 10 <= x <= 14 and 8 <= y < 8 + gap:
            return (40, 10, 10, 255)  # open mouth
        if x == 6 and y == 4:
            return (255, 60, 30, 255)  # eye
        return CLEAR
    return paint


def flame(x, y):
    d = math.hypot((x + 0.5 - 4) / 1.4, y + 0.5 - 8)
    if x < 2 or d > 6:
        return CLEAR
    return (255, 240, 120, 220) if d < 3 else (255, 130, 30, 200)


def fireball(x, y):
    d = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
    if d < 3:
        return (255, 250, 190, 255)
    if d < 5:
        return (255, 170, 40, 255)
    if d < 6.5 and (x + y) % 2:
        return (220, 60, 20, 255)
    return CLEAR


def boulder(x, y):
    d = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
    if d >= 7.5:
        return CLEAR
    crack = abs(x - y) <= 0 and d < 5
    return (70, 60, 55, 255) if crack or d > 6.5 else (140, 125, 110, 255)


def emitter(x, y):
    if y <= 4:
        return DARK if x in (0, 15) or y == 0 else STEEL
    if 6 <= x <= 9 and y <= 6:
        return (255, 60, 60, 255)
    return CLEAR


def beam(x, y):
    dx = abs(x + 0.5 - 8)
    if dx < 1.2:
        return (255, 250, 250, 255)
    if dx < 3:
        return (255, 60, 60, 200)
    return CLEAR


def chain(x, y):
    ring = (y // 4) % 2
    inside = 5 <= x <= 10 if ring else 6 <= x <= 9
    edge = x in ((5, 10) if ring else (6, 9)) or y % 4 in (0, 3)
    return (150, 150, 160, 255) if inside and edge else CLEAR


def weight(x, y):
    if y <= 2 and 6 <= x <= 9:
        return (150, 150, 160, 255)  # hook
    if 1 <= x <= 14 and 3 <= y <= 15:
        if y >= 14 or x in (1, 14):
            return DARK
        return (90, 90, 100, 255) if (x // 4 + y // 4) % 2 else (75, 75, 85, 255)
    return CLEAR


def lava(x, y):
    wave = 2 + int(1.5 * math.sin(x * 0.8))
    if y < wave:
        return CLEAR
    return (255, 200, 60, 255) if y < wave + 2 else (220, 80, 20, 255) if (x + y) % 5 else (160, 40, 10, 255)


def bubble(x, y):
    d = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
    if d < 2.5:
        return (255, 240, 150, 255)
    if d < 6:
        return (250, 110, 20, 255)
    return CLEAR


FRAMES = [("Turret_0", turret(False)), ("Turret_1", turret(True)), ("Statue_0", statue(0)),
          ("Statue_1", statue(1)), ("Statue_2", statue(2)), ("Flame", flame), ("Fireball", fireball),
          ("Boulder", boulder), ("LaserEmitter", emitter), ("LaserBeam", beam), ("Chain", chain),
          ("Weight", weight), ("Lava", lava), ("LavaBubble", bubble)]


def main():
    write_strip_sheet(HERE, "hazards", S, [(name, frame(paint)) for name, paint in FRAMES])


if __name__ == "__main__":
    main()
