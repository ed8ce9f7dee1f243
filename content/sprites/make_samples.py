#!/usr/bin/env python3
"""Writes the small sample sprite sheets (plain pixel art made here, no borrowed art).

Run from anywhere: python3 content/sprites/make_samples.py
"""
import os

from pngfile import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
TEST_SPRITES = os.path.join(HERE, "..", "..", "tests", "engine", "render", "data", "sprites")

CLEAR = (0, 0, 0, 0)


def hero(x, y):
    # A 16x16 figure facing right: body, head, and an eye and arm on the right side.
    if x == 9 and y == 3:
        return (20, 20, 20, 255)  # eye
    if 5 <= x <= 10 and 1 <= y <= 5:
        return (240, 200, 160, 255)  # head
    if 4 <= x <= 11 and 6 <= y <= 12:
        return (40, 110, 220, 255)  # body
    if 12 <= x <= 14 and 8 <= y <= 9:
        return (240, 200, 160, 255)  # arm pointing right
    if (4 <= x <= 6 or 9 <= x <= 11) and 13 <= y <= 15:
        return (60, 40, 30, 255)  # legs
    return CLEAR


def coin(width):
    # A coin seen turning: the same disc squeezed to `width` (0..1) of its breadth.
    def draw(x, y):
        dx = (x - 7.5) / max(width, 0.15)
        d = dx * dx + (y - 7.5) ** 2
        if d < 30:
            return (250, 210, 40, 255) if d < 20 else (200, 150, 20, 255)
        return CLEAR
    return draw


def ground(x, y):
    if y < 3:
        return (70, 170, 60, 255)
    return (120, 80, 50, 255) if (x + y) % 5 else (100, 65, 40, 255)


def spark(x, y):
    d = (x - 7.5) ** 2 + (y - 7.5) ** 2
    return (255, 240, 180, max(0, 255 - int(d * 8))) if d < 32 else CLEAR


FRAMES = [hero, coin(1.0), coin(0.6), coin(0.2), coin(0.6), ground, spark]


def samples(x, y):
    return FRAMES[x // 16](x % 16, y)


def halves(x, y):
    # 4x2 test picture: left half red, right half blue, so a mirror shows.
    return (255, 0, 0, 255) if x < 2 else (0, 0, 255, 255)


if __name__ == "__main__":
    write_png(os.path.join(HERE, "samples.png"), 16 * len(FRAMES), 16, samples)
    write_png(os.path.join(TEST_SPRITES, "halves.png"), 4, 2, halves)
