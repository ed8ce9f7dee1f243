#!/usr/bin/env python3
"""Writes the sprite sheet of the pickups, the weapons and the force field (drawn here in code).

Run from anywhere: python3 content/sprites/items/make_items.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from pngfile import write_png_rows  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
S = 16  # every item frame is 16 x 16; the force field ring is 40 x 40
RING = 40
CLEAR = (0, 0, 0, 0)
OUTLINE = (30, 24, 20, 255)
GOLD = (250, 205, 50, 255)
GOLD_DARK = (200, 140, 30, 255)
GEMS = {"Green": ((70, 210, 90, 255), (30, 130, 50, 255)),
        "Blue": ((70, 140, 250, 255), (30, 70, 180, 255)),
        "Purple": ((190, 90, 230, 255), (110, 40, 150, 255))}
KEYS = {"gold": (250, 205, 50, 255), "blue": (70, 140, 250, 255), "purple": (190, 90, 230, 255),
        "red": (230, 60, 50, 255), "green": (70, 210, 90, 255)}
HEART = (230, 50, 70, 255)
STEEL = (200, 210, 220, 255)
HILT = (140, 90, 40, 255)
SHIELD = (90, 220, 250, 255)



class Frame:
    def __init__(self, size=S):
        self.size = size
        self.px = [[CLEAR] * size for _ in range(size)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)
        return self

    def ellipse(self, cx, cy, rx, ry, colour, edge=None):
        for y in range(self.size):
            for x in range(self.size):
                d = ((x + 0.5 - cx) / max(rx, 0.5)) ** 2 + ((y + 0.5 - cy) / ry) ** 2
                if d <= 1.0:
                    self.put(x, y, edge if edge and d > 0.6 else colour)
        return self


def coin(width):
    f = Frame().ellipse(8, 8, width / 2, 6.5, GOLD, GOLD_DARK)
    return f.rect(7, 5, 8, 10, GOLD_DARK) if width > 6 else f


def gem(light, dark):
    f = Frame()
    for y in range(2, 15):
        half = (y - 1) if y < 7 else (14 - y) * 6 // 8
        for x in range(8 - half, 8 + half):
            f.put(x, y, light if x < 8 and y < 9 else dark)
    return f


def key(colour, glint=None):
    """`glint`: where a light runs along the key in its animation (bow, shaft, bit), or none."""
    f = Frame().ellipse(5, 5, 4, 4, colour, OUTLINE).ellipse(5, 5, 1.5, 1.5, CLEAR)
    f.rect(8, 4, 14, 6, colour).rect(12, 7, 13, 9, colour).rect(10, 7, 10, 8, colour)
    if glint is not None:
        x, y = KEY_GLINTS[glint]
        f.rect(x - 1, y, x + 1, y, GLINT).rect(x, y - 1, x, y + 1, GLINT)
    return f


GLINT = (255, 255, 255, 255)
KEY_GLINTS = [(2, 3), (10, 5), (13, 8)]


def heart():
    f = Frame().ellipse(5, 6, 3.6, 3.6, HEART).ellipse(11, 6, 3.6, 3.6, HEART)
    for y in range(6, 15):
        for x in range(2 + (y - 6), 14 - (y - 6)):
            f.put(x, y, HEART)
    return f.rect(4, 4, 5, 5, (255, 200, 210, 255))


def sword():
    f = Frame()
    for i in range(11):
        f.put(4 + i, 11 - i, STEEL)
        f.put(5 + i, 11 - i, STEEL)
    return f.rect(2, 11, 5, 12, HILT).rect(3, 9, 4, 14, GOLD_DARK)


def knife():
    f = Frame().rect(2, 7, 6, 9, HILT)
    for x in range(7, 15):
        f.rect(x, 7, x, 9 if x < 12 else 8, STEEL)
    return f


def shield_powerup():
    f = Frame().ellipse(8, 8, 7, 7, SHIELD, (40, 120, 200, 255))
    return f.ellipse(8, 8, 3, 3, (255, 255, 255, 255))


def ring():
    f = Frame(RING)
    for y in range(RING):
        for x in range(RING):
            r = math.hypot(x + 0.5 - RING / 2, y + 0.5 - RING / 2)
            if 16 <= r <= 19:
                f.put(x, y, SHIELD)
            elif r < 16:
                f.put(x, y, (SHIELD[0], SHIELD[1], SHIELD[2], 60))
    return f


FRAMES = [("Coin_0", coin(12)), ("Coin_1", coin(8)), ("Coin_2", coin(3)), ("Coin_3", coin(8))]
FRAMES += [(name + "Gem", gem(*colours)) for name, colours in GEMS.items()]
FRAMES += [("Key_" + name, key(colour)) for name, colour in KEYS.items()]
FRAMES += [("Heart", heart()), ("Sword", sword()), ("Knife", knife()), ("ForceFieldPowerUp", shield_powerup())]
# Each key's animation: the plain key, then a glint running from the bow to the bit.
FRAMES += [("Key_%s_%d" % (name, i + 1), key(colour, i)) for name, colour in KEYS.items() for i in range(3)]


def main():
    width = S * len(FRAMES) + RING
    height = RING
    pixels = [[CLEAR] * width for _ in range(height)]
    frames = {}
    for i, (name, frame) in enumerate(FRAMES):
        for y in range(S):
            for x in range(S):
                pixels[y][i * S + x] = frame.px[y][x]
        frames[name] = {"frame": {"x": i * S, "y": 0, "w": S, "h": S}, "pivot": {"x": 0.5, "y": 0.5}, "duration": 100}
    shield = ring()
    left = S * len(FRAMES)
    for y in range(RING):
        for x in range(RING):
            pixels[y][left + x] = shield.px[y][x]
    frames["ForceField"] = {"frame": {"x": left, "y": 0, "w": RING, "h": RING}, "pivot": {"x": 0.5, "y": 0.5},
                            "duration": 100}
    write_png_rows(os.path.join(HERE, "items.png"), width, height, pixels)
    with open(os.path.join(HERE, "items.sheet.json"), "w") as f:
        json.dump({"frames": frames, "meta": {"image": "items.png", "pixelsPerUnit": 1}}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
