#!/usr/bin/env python3
"""Writes the background layers of the levels: an outdoor set (far mountains, middle hills, front
bushes, clouds), a cave set (far rock wall, front pillars), the castle's sets (a hall wall with arched windows and
banners and its pillars; a night sky with a moon and far towers) and the credits' night sky. Each picture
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


# The castle: inside, a hall wall of dim dressed stone with arched windows onto the night and
# banners between them, pillars in front; outside, a night sky with a moon over far towers.
HALL_STONE, HALL_LIGHT, HALL_DARK, HALL_MORTAR = (64, 62, 78, 255), (80, 78, 96, 255), (50, 48, 62, 255), (36, 34, 46, 255)
NIGHT_TOP, NIGHT_LOW = (16, 20, 52, 255), (44, 36, 82, 255)
BANNER, BANNER_DARK, BANNER_GOLD = (120, 30, 40, 255), (84, 20, 30, 255), (196, 156, 60, 255)


def night_sky(x, y, stars=True):
    if stars and random.Random(x * 7919 + y * 104729).random() < 0.004:
        return (236, 232, 210, 255)
    return mix(NIGHT_TOP, NIGHT_LOW, min(1.0, y / 200))


def arch_window(x, y, cx, top, half, bottom):
    """Inside an arched window whose round head starts at `top`, `half` wide each side."""
    dx = x + 0.5 - cx
    if abs(dx) > half or y > bottom:
        return False
    spring = top + half
    return y >= spring or (dx * dx + (y - spring) ** 2) <= half * half


def hall_wall(x, y):
    for cx in (40, 200):  # two windows a picture, banners halfway between
        if arch_window(x, y, cx, 34, 16, 118):
            if arch_window(x, y, cx, 37, 13, 115):
                if abs(x + 0.5 - cx) < 1 or (y - 80) % 26 == 0:
                    return (30, 28, 40, 255)  # the window's leading
                return night_sky(x, y)
            return (104, 100, 118, 255)  # the dressed stone of its frame
        if abs(x + 0.5 - cx) <= 22 and 118 < y <= 123:
            return (96, 92, 110, 255) if y == 119 else HALL_DARK  # the sill
    for bx in (120, 280):
        dx = x + 0.5 - bx
        if 20 <= y <= 22 and abs(dx) <= 14:
            return (90, 70, 40, 255)  # the banner's pole
        tail = 96 + (8 - abs(dx)) if abs(dx) <= 8 else 96
        if 22 < y <= tail and abs(dx) <= 11:
            if abs(dx) <= 11 and (abs(dx) >= 10 or y <= 25):
                return BANNER_GOLD
            if abs(dx) + abs(y - 56) <= 7 and abs(dx) + abs(y - 56) >= 5:
                return BANNER_GOLD  # a plain diamond on it
            return BANNER if dx < 4 else BANNER_DARK
    course = 14
    row = y // course
    shift = 0 if row % 2 == 0 else 20
    bx, by = (x + shift) % 40, y % course
    if by == course - 1 or bx == 39:
        return HALL_MORTAR
    if by == 0 or bx == 0:
        return HALL_LIGHT
    return HALL_DARK if random.Random(x * 31 + y * 977).random() < 0.04 else HALL_STONE


def hall_pillars(x, y):
    phase = x % 160
    dx = abs(phase - 80 + 0.5)
    width = 13
    if y < 14 or y > 182:
        return CLEAR
    if (y < 24 or y > 170) and dx <= width + 4:
        edge = y in (14, 23, 171, 182) or dx > width + 3
        return (40, 38, 50, 255) if edge else (84, 80, 98, 255)  # capital and base
    if dx <= width:
        if dx > width - 2:
            return (36, 34, 46, 255)
        flute = int(dx) % 5 == 0
        return (58, 56, 72, 255) if flute else (74, 72, 90, 255) if phase < 80 else (66, 64, 80, 255)
    return CLEAR


def night_moon(x, y):
    d = math.hypot(x - 236, y - 40)
    if d < 15:
        crater = math.hypot(x - 231, y - 36) < 4 or math.hypot(x - 242, y - 45) < 3
        return (214, 212, 190, 255) if crater else (240, 236, 214, 255)
    if d < 22:
        return mix(night_sky(x, y, stars=False), (120, 116, 150, 255), (22 - d) / 14)
    return night_sky(x, y)


def towers(x, y):
    """Far towers with crenellated tops and pointed roofs, a curtain wall between, lit windows."""
    wall_top = 150
    for cx, half, top in ((50, 16, 60), (150, 12, 90), (250, 18, 48)):
        dx = x + 0.5 - cx
        roof = top - 34
        if abs(dx) <= half + 2 and roof <= y < top and abs(dx) <= (y - roof) * (half + 2) / 34:
            return (54, 30, 46, 255)  # a pointed roof
        if abs(dx) <= half and y >= top:
            if y < top + 6 and int(dx + half) % 6 >= 3 and y < top + 3:
                return CLEAR  # crenels along the top
            for wy in (top + 20, top + 46):
                if abs(dx) <= 2 and wy <= y <= wy + 8:
                    return (236, 178, 80, 255)  # a lit window
            return (30, 28, 46, 255) if dx < half - 4 else (22, 20, 36, 255)
    if y >= wall_top:
        if y < wall_top + 5 and (x // 5) % 2 == 0:
            return CLEAR
        return (26, 24, 40, 255)
    return CLEAR


LAYERS = {
    "outdoor_far": (110, mountains),
    "outdoor_middle": (70, hills),
    "outdoor_front": (50, bushes),
    "outdoor_clouds": (40, clouds),
    "cave_far": (200, rock_wall),
    "cave_front": (200, pillars),
    "credits_sky": (200, night),
    "castle_hall": (200, hall_wall),
    "castle_pillars": (200, hall_pillars),
    "castle_sky": (200, night_moon),
    "castle_towers": (200, towers),
}


def main():
    for name, (height, pixel) in LAYERS.items():
        write_png(os.path.join(HERE, name + ".png"), WIDTH, height, pixel)


if __name__ == "__main__":
    main()
