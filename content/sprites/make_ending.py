#!/usr/bin/env python3
"""Writes the ending's pictures (content/sprites/ending/): the dawn the ending's captions stand on
and the starry night behind the credits. All drawn here in code.

Run from anywhere: python3 content/sprites/make_ending.py
"""
import math
import os
import random

from pngfile import write_png_rows

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "ending")
W, H = 320, 180


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def ridge(x, base, height, seed):
    """A soft hill line: the sum of a few slow waves."""
    return base - height * (0.5 + 0.3 * math.sin(x * 0.021 + seed) + 0.2 * math.sin(x * 0.057 + 2 * seed))


def castle(x, y):
    """The freed castle on the right hill: towers, battlements and lit windows."""
    parts = [(236, 96, 252, 128), (258, 104, 290, 128), (294, 92, 306, 128), (270, 88, 278, 104)]
    for left, top, right, bottom in parts:
        if left <= x < right and top <= y < bottom:
            if y < top + 4 and (x - left) % 4 >= 2:
                return "air"
            if (x - left) % 6 in (2, 3) and top + 10 <= y < top + 14:
                return "window"
            return "wall"
    return None


def dawn():
    sky = [(40, 34, 92), (196, 92, 120), (255, 178, 96), (255, 226, 150)]
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            t = y / 128.0
            colour = mix(sky[0], sky[1], t * 2) if t < 0.5 else mix(sky[1], sky[2], (t - 0.5) * 2.5)
            if t > 0.9:
                colour = mix(sky[2], sky[3], (t - 0.9) * 6)
            sun = math.hypot(x - 110, y - 126)
            if sun < 22:
                colour = mix(colour, (255, 244, 200), 1.0)
            elif sun < 48:
                colour = mix(colour, (255, 236, 180), (48 - sun) / 60)
            if y > ridge(x, 140, 26, 1.3):
                colour = mix((116, 74, 120), (150, 96, 130), (y - 120) / 60)
            part = castle(x, y)
            if part == "wall":
                colour = (58, 40, 78, 255)
            elif part == "window":
                colour = (255, 214, 110, 255)
            if y > ridge(x, 160, 18, 4.1):
                colour = mix((52, 86, 72), (30, 56, 50), (y - 140) / 40)
            if y > 168:
                colour = mix((86, 62, 48), (60, 42, 36), (y - 168) / 12)
            row.append(colour)
        rows.append(row)
    return rows


def night():
    rng = random.Random(19)
    stars = {(rng.randrange(W), rng.randrange(120)): rng.choice((150, 200, 255)) for _ in range(170)}
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            colour = mix((6, 8, 30), (40, 30, 80), y / 150)
            if (x, y) in stars:
                v = stars[(x, y)]
                colour = (v, v, min(255, v + 20), 255)
            moon = math.hypot(x - 250, y - 40)
            if moon < 14 and math.hypot(x - 256, y - 36) >= 12:
                colour = (250, 240, 200, 255)
            if y > ridge(x, 150, 22, 2.7):
                colour = mix((22, 26, 50), (12, 14, 30), (y - 130) / 50)
            fire = math.hypot((x - 80) * 1.4, y - 150)
            if fire < 30 and y > ridge(x, 150, 22, 2.7):
                colour = mix(colour, (230, 120, 40), (30 - fire) / 45)
            if abs(x - 80) < 4 - (152 - y) * 0.4 and 140 <= y < 152:
                colour = (255, 200 - (152 - y) * 8, 60, 255)
            row.append(colour)
        rows.append(row)
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in (("dawn", dawn), ("night", night)):
        write_png_rows(os.path.join(OUT, name + ".png"), W, H, draw())
        print(name + ".png")


if __name__ == "__main__":
    main()
