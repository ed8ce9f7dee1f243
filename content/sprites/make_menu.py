#!/usr/bin/env python3
"""Writes the menu sheet (menu.png, menu.sheet.json): level buttons, act windows, rescued-children
diamonds, hard-mode skulls, the chest mark, the boss bar, level numbers and stopwatches, drawn here
in code.

Run from anywhere: python3 content/sprites/make_menu.py
"""
import json
import os

from pngfile import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)


def rounded(w, h, r, x, y):
    # Inside a w x h rectangle with corners of radius r.
    cx = min(max(x + 0.5, r), w - r)
    cy = min(max(y + 0.5, r), h - r)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def level_button(face, rim, mark=None):
    def draw(x, y):
        if not rounded(32, 32, 6, x, y):
            return CLEAR
        if not rounded(32, 32, 6, x - 2, y - 2) or x >= 30 or y >= 30:
            return rim
        if y < 12:
            return tuple(min(255, c + 30) for c in face[:3]) + (255,)
        if mark and mark(x, y):
            return WHITE
        return face
    return draw


def padlock(x, y):
    # A small lock in the middle of a closed button: a round shackle over a body with a keyhole.
    if 11 <= x <= 20 and 15 <= y <= 23:
        return not (15 <= x <= 16 and 17 <= y <= 20)
    d = (x - 15.5) ** 2 + (y - 15) ** 2
    return y < 15 and 6.5 <= d <= 16


def crown(x, y):
    # The boss slot: a crown.
    if 9 <= x <= 22 and 17 <= y <= 21:
        return True
    return 10 <= y <= 16 and any(abs(x - px) <= (y - 10) * 0.4 for px in (10, 16, 22))


def diamond(fill, lit):
    def draw(x, y):
        d = abs(x - 7.5) + abs(y - 7.5)
        if d > 7:
            return CLEAR
        if d > 5.6:
            return (40, 40, 60, 255)
        return lit if y < 7 and x < 8 else fill
    return draw


def diamond_count(fill, lit, dots):
    base = diamond(fill, lit)

    def draw(x, y):
        # White dots across the middle tell how many children were rescued.
        centres = {1: [7.5], 2: [5, 10], 3: [3.5, 7.5, 11.5]}[dots]
        if any((x - c) ** 2 + (y - 8) ** 2 <= 2.2 for c in centres) and abs(x - 7.5) + abs(y - 7.5) <= 5:
            return WHITE
        return base(x, y)
    return draw


def skull(colour, eyes):
    def draw(x, y):
        if (x - 7.5) ** 2 / 36 + (y - 6.5) ** 2 / 30 <= 1 or (4 <= x <= 11 and 9 <= y <= 14):
            if ((x - 5) ** 2 + (y - 7) ** 2 <= 2.5) or ((x - 10) ** 2 + (y - 7) ** 2 <= 2.5):
                return eyes
            if y == 13 and x in (5, 7, 9):
                return eyes
            return colour
        return CLEAR
    return draw


def chest_mark(x, y):
    # White, so that the screens can tint it grey (not yet found) or leave it white (all found).
    if 3 <= y <= 13 and 1 <= x <= 14:
        if y in (7, 8) and not 6 <= x <= 9:
            return (150, 150, 150, 255)
        if x in (1, 14) or y in (3, 13):
            return (170, 170, 170, 255)
        return WHITE
    return CLEAR


def boss_bar(filled):
    # Five segments for the act's regular levels; the cleared ones glow.
    def draw(x, y):
        if not (0 <= y < 16):
            return CLEAR
        if y in (0, 15) or x in (0, 95):
            return (30, 30, 40, 255)
        segment = (x - 1) // 19
        if (x - 1) % 19 == 18 or y in (1, 14):
            return (50, 50, 64, 255)
        if segment < filled:
            return (255, 120, 60, 255) if y < 7 else (220, 70, 40, 255)
        return (80, 80, 96, 255)
    return draw


def act_window(active, tint):
    def draw(x, y):
        if not rounded(64, 48, 8, x, y):
            return CLEAR
        if not rounded(64, 48, 8, x - 3, y - 3) or x >= 61 or y >= 45:
            return (40, 40, 50, 255)
        if not active:
            return (90, 90, 100, 255) if not padlock(x - 16, y - 2) else (60, 60, 70, 255)
        # Hills under a sky, tinted per act.
        if y > 30 - 6 * ((x % 24) / 24.0) * (1 - (x % 24) / 24.0) * 4:
            return tint
        return (120, 170, 230, 255)
    return draw


DIGITS = {
    1: ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    2: [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    3: ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    4: ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    5: ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
}


def number(n):
    def draw(x, y):
        # 5x7 digit drawn two pixels a dot, centred in 16x16, with a dark edge to read on any face.
        gx, gy = (x - 3) // 2, (y - 1) // 2
        if 0 <= gx < 5 and 0 <= gy < 7 and DIGITS[n][gy][gx] == "#":
            return WHITE
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            ax, ay = (x + dx - 3) // 2, (y + dy - 1) // 2
            if 0 <= ax < 5 and 0 <= ay < 7 and DIGITS[n][ay][ax] == "#":
                return (30, 30, 40, 255)
        return CLEAR
    return draw


def stopwatch(lit):
    def draw(x, y):
        face = (255, 210, 60, 255) if lit else (110, 110, 120, 255)
        if 6 <= x <= 9 and 0 <= y <= 1:
            return face
        d = (x - 7.5) ** 2 + (y - 9) ** 2
        if d <= 36:
            if d > 25:
                return face
            if (x == 7 or x == 8) and 5 <= y <= 9 or (y == 9 and 8 <= x <= 11):
                return (40, 40, 50, 255)
            return WHITE
        return CLEAR
    return draw


ICONS = [
    ("level_button_disabled", 32, 32, level_button((90, 90, 100, 255), (50, 50, 60, 255), padlock)),
    ("level_button", 32, 32, level_button((60, 130, 220, 255), (30, 60, 120, 255))),
    ("level_button_active", 32, 32, level_button((70, 180, 90, 255), (30, 100, 50, 255))),
    ("boss_button", 32, 32, level_button((90, 90, 100, 255), (50, 50, 60, 255), crown)),
    ("boss_button_active", 32, 32, level_button((200, 60, 60, 255), (110, 30, 30, 255), crown)),
    ("diamond_inactive", 16, 16, diamond((110, 110, 120, 255), (150, 150, 160, 255))),
    ("diamond_1", 16, 16, diamond_count((60, 170, 230, 255), (150, 220, 255, 255), 1)),
    ("diamond_2", 16, 16, diamond_count((60, 170, 230, 255), (150, 220, 255, 255), 2)),
    ("diamond_3", 16, 16, diamond_count((240, 190, 40, 255), (255, 240, 150, 255), 3)),
    ("skull_inactive", 16, 16, skull((130, 130, 140, 255), (60, 60, 70, 255))),
    ("skull_active", 16, 16, skull((240, 240, 230, 255), (200, 30, 30, 255))),
    ("chest_mark", 16, 16, chest_mark),
    ("stopwatch", 16, 16, stopwatch(False)),
    ("stopwatch_active", 16, 16, stopwatch(True)),
] + [("number_%d" % n, 16, 16, number(n)) for n in range(1, 6)] + [
    ("boss_bar_%d" % n, 96, 16, boss_bar(n)) for n in range(0, 6)
] + [
    ("act_window_locked", 64, 48, act_window(False, None)),
    ("act1_window_active", 64, 48, act_window(True, (70, 160, 80, 255))),
    ("act2_window_active", 64, 48, act_window(True, (190, 150, 80, 255))),
    ("act3_window_active", 64, 48, act_window(True, (150, 80, 170, 255))),
]

WIDTH = 256


def layout():
    # Left to right in rows as wide as the sheet; a row is as tall as its tallest icon.
    placed, x, y, row = [], 0, 0, 0
    for name, w, h, draw in ICONS:
        if x + w > WIDTH:
            x, y, row = 0, y + row, 0
        placed.append((name, x, y, w, h, draw))
        x += w
        row = max(row, h)
    return placed, y + row


if __name__ == "__main__":
    placed, height = layout()

    def pixel(px, py):
        for _, x, y, w, h, draw in placed:
            if x <= px < x + w and y <= py < y + h:
                return draw(px - x, py - y)
        return CLEAR

    write_png(os.path.join(HERE, "menu.png"), WIDTH, height, pixel)
    frames = {name: {"frame": {"x": x, "y": y, "w": w, "h": h}} for name, x, y, w, h, _ in placed}
    meta = {"image": "menu.png", "size": {"w": WIDTH, "h": height}, "pixelsPerUnit": 16}
    with open(os.path.join(HERE, "menu.sheet.json"), "w") as f:
        json.dump({"frames": frames, "meta": meta}, f, indent=1)
        f.write("\n")
