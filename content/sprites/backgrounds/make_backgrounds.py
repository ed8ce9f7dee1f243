#!/usr/bin/env python3
"""Writes the background layers of the levels: an outdoor set (far mountains, middle hills, front
bushes, clouds), a cave set (far rock wall, front pillars) and the credits' night sky. Each picture
is 320 pixels wide and tiles seamlessly left to right (everything in it repeats every 320 pixels);
drawn at 1 pixel per unit.

Run from anywhere: python3 content/sprites/backgrounds/make_backgrounds.py
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from make_samples import CLEAR, write_png  # noqa: E402

WIDTH = 320


def wave(x, *terms):
    """A height made of sines whose cycles fit the width, so the picture tiles."""
    return sum(amplitude * math.sin(2 * math.pi * cycles * x / WIDTH + phase) for amplitude, cycles, phase in terms)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


def mountains(x, y):
    height = 110
    ridge = 62 + wave(x, (22, 2, 0.3), (12, 5, 1.1), (5, 11, 2.0))
    top = height - ridge
    if y < top:
        return CLEAR
    if y < top + 6 and ridge > 72:
        return (236, 240, 248, 255)  # snow on the high peaks
    shade = min(1.0, (y - top) / 60)
    return mix((128, 146, 182, 255), (96, 112, 150, 255), shade)


def hills(x, y):
    height = 70
    ridge = 40 + wave(x, (12, 3, 0.7), (6, 7, 2.4))
    top = height - ridge
    if y < top:
        return CLEAR
    stripe = (x + y // 3) % 23 < 2
    return (78, 140, 82, 255) if stripe else (92, 158, 89, 255)


def bushes(x, y):
    height = 50
    ridge = 24 + wave(x, (7, 8, 0.2), (4, 19, 1.7))
    top = height - ridge
    if y < top:
        return CLEAR
    trunk = (x % 64) in range(30, 34) and y > height - 12
    if trunk:
        return (96, 66, 40, 255)
    return (47, 107, 58, 255) if (x * 7 + y * 3) % 11 else (60, 124, 70, 255)


def clouds(x, y):
    for cx, cy, r in ((40, 20, 14), (58, 16, 11), (76, 22, 12), (190, 18, 13), (210, 24, 10), (290, 15, 9)):
        dx = min(abs(x - cx), WIDTH - abs(x - cx))
        if dx * dx + (y - cy) ** 2 <= r * r:
            return (250, 250, 255, 230) if y < cy + r // 2 else (222, 228, 240, 230)
    return CLEAR


def rock_wall(x, y):
    grain = wave(x, (3, 9, 0.5), (2, 23, 1.3)) + math.sin(y * 0.35 + x * 0.05) * 2
    base = mix((58, 48, 44, 255), (38, 32, 30, 255), min(1.0, max(0.0, (grain + 5) / 10)))
    drip = 30 + wave(x, (18, 6, 0.9), (9, 13, 0.1))
    if y < drip:
        return mix(base, (24, 20, 20, 255), 0.6)  # stalactites hang from the dark roof
    if random.Random(x * 1000 + y).random() < 0.002:
        return (120, 180, 170, 255)  # a glint of wet stone
    return base


def pillars(x, y):
    phase = x % 160
    width = 22 + wave(x, (4, 4, 0.0))
    if abs(phase - 80) < width / 2:
        edge = abs(phase - 80) > width / 2 - 3
        return (30, 26, 24, 255) if edge else (70, 60, 54, 255)
    if y > 182 + wave(x, (5, 10, 0.4)):
        return (44, 38, 34, 255)  # rubble along the floor
    return CLEAR


def night(x, y):
    rng = random.Random(x * 1000 + y)
    if rng.random() < 0.006:
        return (255, 250, 220, 255)
    return mix((14, 16, 44, 255), (40, 28, 70, 255), y / 200)


LAYERS = {
    "outdoor_far": (110, mountains),
    "outdoor_middle": (70, hills),
    "outdoor_front": (50, bushes),
    "outdoor_clouds": (40, clouds),
    "cave_far": (200, rock_wall),
    "cave_front": (200, pillars),
    "credits_sky": (200, night),
}


def main():
    for name, (height, pixel) in LAYERS.items():
        write_png(os.path.join(HERE, name + ".png"), WIDTH, height, pixel)


if __name__ == "__main__":
    main()
