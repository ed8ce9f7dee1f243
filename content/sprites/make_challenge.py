#!/usr/bin/env python3
"""Writes the sprite sheet of the challenge levels' objects (drawn here in code).

Run from anywhere: python3 content/sprites/make_challenge.py
Frames are 16x16 pixels at one pixel a world unit, pivot in the middle:
  Vial         the glowing flask every challenge counts (one strike breaks it)
  Block        a brick with a gold star: two strikes, a score
  BlockCracked the same brick after the first strike
  Bell         a bell on a post that drops coins every few strikes
  Shield       a stone with a blue shield: strikes bounce off it
  StartLine    the chequered post where the clock starts
"""
import math
import os

from pngfile import write_strip_sheet

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "challenge")
S = 16
CLEAR = (0, 0, 0, 0)


def frame(paint):
    return [[paint(x, y) for x in range(S)] for y in range(S)]


def vial(x, y):
    # Cork, neck, round belly of glass with a glowing pink liquid and a highlight.
    if 6 <= x <= 9 and 1 <= y <= 2:
        return (150, 100, 60, 255)
    if 6 <= x <= 9 and 3 <= y <= 5:
        return (200, 230, 255, 255) if x in (6, 9) else (255, 120, 220, 255)
    d = math.hypot(x + 0.5 - 8, y + 0.5 - 10)
    if d < 5.6:
        if d > 4.6:
            return (220, 240, 255, 255)
        if x == 6 and y in (8, 9):
            return (255, 255, 255, 255)
        return (255, 60, 200, 255) if y >= 9 else (255, 150, 230, 255)
    return CLEAR


def block(cracked):
    def paint(x, y):
        edge = x in (0, 15) or y in (0, 15)
        if edge:
            return (110, 60, 30, 255)
        if cracked and (x == y or (x == 11 and y > 6) or (y == 4 and 9 < x < 14)):
            return (40, 20, 10, 255)
        # A gold star in the middle: the score it gives.
        dx, dy = x + 0.5 - 8, y + 0.5 - 8
        r = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        star = 2.2 + 1.6 * (0.5 + 0.5 * math.cos(5 * a + math.pi / 2))
        if r < star:
            return (255, 215, 60, 255)
        return (215, 120, 60, 255) if (x + y) % 4 else (195, 105, 50, 255)
    return paint


def bell(x, y):
    if 7 <= x <= 8 and y <= 2:
        return (90, 60, 40, 255)  # the hanger
    top = 3
    if top <= y <= 12:
        half = 2 + (y - top) * 0.5
        if abs(x + 0.5 - 8) < half:
            if y == 12:
                return (170, 120, 20, 255)
            return (255, 220, 90, 255) if x + 0.5 < 8 else (230, 180, 40, 255)
    if 7 <= x <= 8 and 13 <= y <= 14:
        return (120, 80, 20, 255)  # the clapper
    return CLEAR


def shield(x, y):
    if y >= 12 or x in (0, 15) or y == 1:
        return (90, 95, 105, 255) if y >= 1 else CLEAR
    if y < 1:
        return CLEAR
    # A blue shield with a white rim on grey stone.
    w = 5 - max(0, y - 7) * 0.8
    if 2 <= y <= 11 and abs(x + 0.5 - 8) < w:
        inner = abs(x + 0.5 - 8) < w - 1 and 3 <= y <= 10
        return (40, 90, 220, 255) if inner else (240, 240, 250, 255)
    return (140, 145, 155, 255)


def start_line(x, y):
    if 7 <= x <= 8:
        return (60, 60, 70, 255)  # the post
    if 9 <= x <= 15 and y <= 6:
        return (255, 255, 255, 255) if (x // 2 + y // 2) % 2 else (20, 20, 20, 255)
    return CLEAR


FRAMES = [
    ("Vial", vial),
    ("Block", block(False)),
    ("BlockCracked", block(True)),
    ("Bell", bell),
    ("Shield", shield),
    ("StartLine", start_line),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    write_strip_sheet(OUT, "challenge", S, [(name, frame(paint)) for name, paint in FRAMES])


if __name__ == "__main__":
    main()
