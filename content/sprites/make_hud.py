#!/usr/bin/env python3
"""Writes the HUD icon sheet (hud.png, hud.sheet.json): 16x16 pixel icons drawn here in code.

Run from anywhere: python3 content/sprites/make_hud.py
"""
import json
import os

from make_samples import CLEAR, write_png

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 16


def disc(cx, cy, r, x, y):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def coin(x, y):
    if disc(7.5, 7.5, 6.5, x, y):
        if 6 <= x <= 9 and 4 <= y <= 11:
            return (255, 236, 130, 255)
        return (240, 190, 30, 255) if disc(7.5, 7.5, 5.0, x, y) else (190, 130, 20, 255)
    return CLEAR


def gem(colour, light):
    def draw(x, y):
        # A cut stone: a flat top and a point below.
        half = 6 - abs(y - 5) if y <= 5 else 6 - (y - 5) * 0.6
        if 1 <= y <= 14 and abs(x - 7.5) <= half:
            return light if y <= 4 and x < 8 else colour
        return CLEAR
    return draw


def chest(x, y):
    if 3 <= y <= 13 and 1 <= x <= 14:
        if y == 7 or y == 8:
            return (200, 160, 40, 255) if 6 <= x <= 9 else (90, 55, 25, 255)
        return (150, 95, 45, 255) if 2 <= x <= 13 else (90, 55, 25, 255)
    return CLEAR


def key(colour):
    def draw(x, y):
        if disc(4.5, 7.5, 3.5, x, y) and not disc(4.5, 7.5, 1.5, x, y):
            return colour
        if 8 <= x <= 14 and 7 <= y <= 8:
            return colour
        if (x == 12 or x == 14) and 9 <= y <= 11:
            return colour
        return CLEAR
    return draw


def child(on):
    def draw(x, y):
        # A diamond with a small face: bright once rescued, grey before.
        if abs(x - 7.5) + abs(y - 7.5) <= 7:
            if on:
                return (255, 120, 180, 255) if abs(x - 7.5) + abs(y - 7.5) > 5 else (255, 220, 235, 255)
            return (90, 90, 100, 255) if abs(x - 7.5) + abs(y - 7.5) > 5 else (140, 140, 150, 255)
        return CLEAR
    return draw


def heart(full):
    def draw(x, y):
        inside = disc(4.5, 5.5, 3.6, x, y) or disc(10.5, 5.5, 3.6, x, y) or (y >= 6 and abs(x - 7.5) <= 13.5 - y)
        if not inside:
            return CLEAR
        edge = not (disc(4.5, 5.5, 2.4, x, y) or disc(10.5, 5.5, 2.4, x, y) or (y >= 6 and abs(x - 7.5) <= 11.5 - y))
        if full:
            return (120, 10, 20, 255) if edge else (230, 40, 60, 255)
        return (70, 70, 80, 255) if edge else (30, 30, 36, 160)
    return draw


def face(worried):
    def draw(x, y):
        if not disc(7.5, 7.5, 7, x, y):
            return CLEAR
        if (x in (5, 10)) and 5 <= y <= 6:
            return (30, 30, 30, 255)
        mouth_y = 11 if not worried else 10
        if 5 <= x <= 10 and y == mouth_y + (0 if 6 <= x <= 9 else (-1 if not worried else 1)):
            return (120, 40, 40, 255)
        return (250, 210, 170, 255) if not worried else (200, 225, 170, 255)
    return draw


def pause(x, y):
    if disc(7.5, 7.5, 7.5, x, y):
        if (4 <= x <= 6 or 9 <= x <= 11) and 4 <= y <= 11:
            return (255, 255, 255, 255)
        return (40, 50, 70, 220)
    return CLEAR


def ring(colour, filled):
    def draw(x, y):
        if filled:
            return colour if disc(7.5, 7.5, 7.5, x, y) else CLEAR
        return colour if disc(7.5, 7.5, 7.5, x, y) and not disc(7.5, 7.5, 6.0, x, y) else CLEAR
    return draw


def button(colour, mark):
    def draw(x, y):
        if not disc(7.5, 7.5, 7.5, x, y):
            return CLEAR
        if mark(x, y):
            return (255, 255, 255, 255)
        return colour
    return draw


def arrow_up(x, y):
    return 4 <= y <= 11 and abs(x - 7.5) <= (y - 3) * 0.6


def blade(x, y):
    return abs((x - 7.5) - (7.5 - y)) <= 1 and 3 <= x <= 12


def streak(x, y):
    return y in (5, 8, 11) and 3 + (y % 3) <= x <= 12


def swap(x, y):
    return (y == 5 and 4 <= x <= 11) or (y == 10 and 4 <= x <= 11) or (x == 11 and 3 <= y <= 6) or (x == 4 and 9 <= y <= 12)


def dpad(x, y):
    if (6 <= x <= 9 and 1 <= y <= 14) or (6 <= y <= 9 and 1 <= x <= 14):
        return (200, 200, 210, 200)
    return CLEAR


ICONS = [
    ("coin", coin),
    ("gem_green", gem((40, 190, 80, 255), (150, 240, 170, 255))),
    ("gem_blue", gem((40, 110, 230, 255), (150, 190, 255, 255))),
    ("gem_purple", gem((150, 60, 200, 255), (210, 160, 240, 255))),
    ("chest", chest),
    ("key_gold", key((240, 190, 30, 255))),
    ("key_blue", key((60, 130, 240, 255))),
    ("key_purple", key((160, 70, 210, 255))),
    ("key_green", key((60, 190, 80, 255))),
    ("key_red", key((220, 50, 50, 255))),
    ("child_off", child(False)),
    ("child_on", child(True)),
    ("heart_full", heart(True)),
    ("heart_empty", heart(False)),
    ("face", face(False)),
    ("face_low", face(True)),
    ("pause", pause),
    ("stick_base", ring((220, 220, 230, 170), False)),
    ("stick_handle", ring((230, 230, 240, 220), True)),
    ("button_jump", button((60, 150, 90, 220), arrow_up)),
    ("button_attack", button((200, 70, 60, 220), blade)),
    ("button_dash", button((60, 110, 200, 220), streak)),
    ("button_swap", button((170, 120, 40, 220), swap)),
    ("dpad", dpad),
]


def sheet(x, y):
    return ICONS[x // SIZE][1](x % SIZE, y)


if __name__ == "__main__":
    write_png(os.path.join(HERE, "hud.png"), SIZE * len(ICONS), SIZE, sheet)
    frames = {name: {"frame": {"x": i * SIZE, "y": 0, "w": SIZE, "h": SIZE}} for i, (name, _) in enumerate(ICONS)}
    meta = {"image": "hud.png", "size": {"w": SIZE * len(ICONS), "h": SIZE}, "pixelsPerUnit": SIZE}
    with open(os.path.join(HERE, "hud.sheet.json"), "w") as f:
        json.dump({"frames": frames, "meta": meta}, f, indent=1)
        f.write("\n")
