#!/usr/bin/env python3
"""Writes the touch-control sheet (touch.png, touch.sheet.json): the direction-pad halves, the
option status marks and the layout editor's resize marks, 16x16 pixels each, drawn here in code.

Run from anywhere: python3 content/sprites/make_touch.py
"""
import json
import os

from make_samples import CLEAR, write_png

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 16
PAD = (70, 80, 110, 210)
MARK = (255, 255, 255, 255)


def rounded(x, y, inset=0):
    lo, hi = 1 + inset, 14 - inset
    if not (lo <= x <= hi and lo <= y <= hi):
        return False
    # Corners cut round: a corner pixel counts when it lies within 2.5 of the corner's centre.
    cx = lo + 2 if x < lo + 2 else hi - 2 if x > hi - 2 else x
    cy = lo + 2 if y < lo + 2 else hi - 2 if y > hi - 2 else y
    return (x - cx) ** 2 + (y - cy) ** 2 <= 6.25


def pad(direction):
    # A square key with a white arrow pointing its way (y grows downwards in the picture).
    def arrow(x, y):
        u, v = {"left": (x, y), "right": (15 - x, y), "up": (y, x), "down": (15 - y, x)}[direction]
        return 4 <= u <= 10 and abs(v - 7.5) <= (u - 3) * 0.55

    def draw(x, y):
        if not rounded(x, y):
            return CLEAR
        return MARK if arrow(x, y) else PAD
    return draw


def status(on):
    def draw(x, y):
        inside = (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 36
        if not inside:
            return CLEAR
        if on:
            check = (y == x + 2 and 4 <= x <= 7) or (y == 16 - x and 7 <= x <= 12)
            return MARK if check else (50, 170, 80, 255)
        ring = (x - 7.5) ** 2 + (y - 7.5) ** 2 >= 20
        return (150, 150, 160, 255) if ring else (40, 40, 50, 200)
    return draw


def sign(plus, colour):
    def draw(x, y):
        if not rounded(x, y):
            return CLEAR
        bar = 4 <= x <= 11 and 7 <= y <= 8
        post = plus and 4 <= y <= 11 and 7 <= x <= 8
        return MARK if bar or post else colour
    return draw


def resize(active):
    colour = (230, 170, 40, 255) if active else (110, 110, 120, 255)

    def draw(x, y):
        if not rounded(x, y):
            return CLEAR
        # Two corner arrows: grow and shrink.
        diagonal = abs(x - y) <= 0.5 and 3 <= x <= 12
        heads = (x <= 5 and y <= 5 and (x == 3 or y == 3)) or (x >= 10 and y >= 10 and (x == 12 or y == 12))
        return MARK if diagonal or heads else colour
    return draw


ICONS = [
    ("pad_left", pad("left")),
    ("pad_right", pad("right")),
    ("pad_up", pad("up")),
    ("pad_down", pad("down")),
    ("status_on", status(True)),
    ("status_off", status(False)),
    ("plus", sign(True, (60, 140, 70, 230))),
    ("minus", sign(False, (170, 60, 60, 230))),
    ("resize_on", resize(True)),
    ("resize_off", resize(False)),
]


def sheet(x, y):
    return ICONS[x // SIZE][1](x % SIZE, y)


if __name__ == "__main__":
    write_png(os.path.join(HERE, "touch.png"), SIZE * len(ICONS), SIZE, sheet)
    frames = {name: {"frame": {"x": i * SIZE, "y": 0, "w": SIZE, "h": SIZE}} for i, (name, _) in enumerate(ICONS)}
    meta = {"image": "touch.png", "size": {"w": SIZE * len(ICONS), "h": SIZE}, "pixelsPerUnit": SIZE}
    with open(os.path.join(HERE, "touch.sheet.json"), "w") as f:
        json.dump({"frames": frames, "meta": meta}, f, indent=1)
        f.write("\n")
