#!/usr/bin/env python3
"""Writes the tiles of the sample map (plain pixel art made here): grass-topped ground, soil,
a one-way plank and a stone wall, 16x16 each, in one row.

Run from anywhere: python3 content/maps/samples/make_sample_tiles.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "sprites"))
from pngfile import write_png  # noqa: E402

CLEAR = (0, 0, 0, 0)


def grass(x, y):
    if y < 3 or (y == 3 and x % 3 != 1):
        return (70, 170, 60, 255)
    return soil(x, y)


def soil(x, y):
    speck = (x * 7 + y * 13) % 11 == 0
    return (110, 80, 50, 255) if speck else (140, 100, 60, 255)


def plank(x, y):
    if y < 2:
        return (200, 150, 80, 255)
    if y < 5:
        return (150, 100, 50, 255) if x % 8 else (100, 70, 40, 255)
    return CLEAR


def stone(x, y):
    mortar = y % 8 == 7 or (x + (4 if (y // 8) % 2 else 0)) % 8 == 7
    return (90, 90, 100, 255) if mortar else (140, 140, 150, 255)


TILES = [grass, soil, plank, stone]


def pixel(x, y):
    return TILES[x // 16](x % 16, y)


write_png(os.path.join(HERE, "tilesets", "sample_tiles.png"), 16 * len(TILES), 16, pixel)
