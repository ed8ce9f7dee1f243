#!/usr/bin/env python3
"""Writes the level objects' sprite sheet: chests, children, flags, banners, switch, gate, spikes,
push block, secret-area cover and hint sign. Plain pixel art made here, one unit a pixel.

Run from anywhere: python3 content/sprites/levelobj/make_levelobj.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from pngfile import write_png_rows  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CLEAR = (0, 0, 0, 0)
CHEST_COLORS = {"gold": (235, 190, 40), "blue": (50, 110, 230), "purple": (150, 70, 200),
                "red": (210, 50, 50), "green": (60, 170, 70)}



def shade(color, k):
    return tuple(max(0, min(255, int(c * k))) for c in color[:3]) + (255,)


def chest(color, lid):
    # 24x20: a wooden box banded in the chest's colour; `lid` 0..3 opens the lid upward.
    def draw(x, y):
        body_top = 8
        if y >= body_top:
            if x in (0, 23) or y in (body_top, 19):
                return shade(color, 0.6)
            if 10 <= x <= 13 and 11 <= y <= 14:
                return (250, 240, 200, 255) if lid == 0 else (40, 30, 20, 255)  # lock, or the dark inside
            return (140, 90, 50, 255) if (x // 6 + y) % 2 else (120, 75, 40, 255)
        top = body_top - 1 - lid * 2
        if top - 5 <= y <= top:
            if lid == 3 and 2 <= x <= 21 and y >= top - 1:
                return (255, 230, 120, 255)  # the glint of the contents
            return shade(color, 1.0 if y < top else 0.7)
        return CLEAR
    return 24, 20, draw


def child(rescued):
    # 16x24: a small figure; captive it sits behind bars, rescued it waves.
    def draw(x, y):
        if not rescued and x in (1, 5, 10, 14) and y >= 4:
            return (90, 90, 100, 255)  # cage bars
        if 5 <= x <= 10 and 4 <= y <= 9:
            return (20, 20, 20, 255) if (x in (6, 9) and y == 6) else (245, 205, 165, 255)
        if 4 <= x <= 11 and 10 <= y <= 18:
            return (240, 120, 170, 255)
        if (4 <= x <= 6 or 9 <= x <= 11) and 19 <= y <= 23:
            return (70, 50, 40, 255)
        if rescued and 12 <= x <= 14 and 5 <= y <= 11:
            return (245, 205, 165, 255)  # a raised arm
        return CLEAR
    return 16, 24, draw


def flag(height, cloth, color):
    # 16x40: a pole with its cloth at `height` (0 bottom .. 1 top).
    def draw(x, y):
        if x in (1, 2):
            return (180, 180, 190, 255)
        top = int((1 - height) * 28) + 1
        if 3 <= x <= 3 + cloth and top <= y <= top + 8:
            return shade(color, 0.8 if (x + y) % 4 == 0 else 1.0)
        return CLEAR
    return 16, 40, draw


def banner(wave, color):
    # 24x40: a wide standard on a pole that ripples when it waves.
    def draw(x, y):
        if x in (1, 2):
            return (120, 80, 40, 255)
        ripple = 1 if wave and ((x // 4) % 2) else 0
        if 3 <= x <= 22 and 2 + ripple <= y <= 16 + ripple:
            if 9 <= x <= 16 and 6 + ripple <= y <= 12 + ripple:
                return (255, 255, 255, 255)
            return shade(color, 1.0)
        return CLEAR
    return 24, 40, draw


def switch(thrown):
    # 16x16: a lever on a stone base; up and lit until thrown, then down.
    def draw(x, y):
        if y >= 11:
            return (110, 110, 120, 255)
        lever_x = 4 + (y // 2) if thrown else 11 - (y // 2)
        if abs(x - lever_x) <= 1 and 2 <= y <= 10:
            return (170, 120, 60, 255)
        if 1 <= y <= 3 and abs(x - (11 - 1 if not thrown else 5)) <= 2:
            return (255, 80, 60, 255) if not thrown else (90, 60, 50, 255)
        return CLEAR
    return 16, 16, draw


def gate(open_share):
    # 16x64: iron bars that rise out of the way; `open_share` 0 closed .. 1 open.
    def draw(x, y):
        bottom = int(63 - open_share * 60)
        if y > bottom:
            return CLEAR
        if x % 4 in (1, 2):
            return (80, 80, 95, 255)
        if y % 12 in (0, 1) or y == bottom:
            return (60, 60, 75, 255)
        return CLEAR
    return 16, 64, draw


def spikes(x, y):
    # 32x12: a row of steel points.
    tip = abs((x % 8) - 3.5)
    if y >= 9:
        return (90, 90, 100, 255)
    if y >= 9 - int((4 - tip) * 2.4):
        return (220, 220, 230, 255) if x % 8 < 4 else (160, 160, 175, 255)
    return CLEAR


def block(x, y):
    # 24x24: a heavy crate with a cross brace.
    if x in (0, 23) or y in (0, 23):
        return (90, 55, 25, 255)
    if abs(x - y) <= 1 or abs(x - (23 - y)) <= 1:
        return (120, 75, 35, 255)
    return (175, 120, 60, 255)


def cover(x, y):
    # 16x16: the rock that hides a secret area.
    return (95, 85, 80, 255) if (x * 7 + y * 3) % 11 else (70, 62, 58, 255)


def hint(x, y):
    # 16x16: a signpost with a question mark.
    if 7 <= x <= 8 and y >= 10:
        return (120, 80, 40, 255)
    if 1 <= x <= 14 and 1 <= y <= 9:
        mark = {(6, 2), (7, 2), (8, 2), (9, 3), (8, 4), (7, 5), (7, 6), (7, 8)}
        return (40, 30, 20, 255) if (x, y) in mark else (230, 200, 140, 255)
    return CLEAR


def plain(width, height, fn):
    return width, height, fn


def frames():
    out = []
    for name, color in CHEST_COLORS.items():
        for lid in range(4):
            out.append((f"Chest_{name}_{lid}", chest(color, lid)))
    out.append(("Child_0", child(False)))
    out.append(("Child_1", child(True)))
    for i, h in enumerate((0.0, 0.33, 0.66, 1.0)):
        out.append((f"Checkpoint_{i}", flag(h, 11, (230, 60, 60))))
    out.append(("Tip_0", banner(False, (60, 140, 220))))
    out.append(("Tip_1", banner(True, (60, 140, 220))))
    out.append(("Finale_0", banner(False, (240, 190, 40))))
    out.append(("Finale_1", banner(True, (240, 190, 40))))
    out.append(("Switch_0", switch(False)))
    out.append(("Switch_1", switch(True)))
    for i, share in enumerate((0.0, 0.25, 0.5, 0.75, 1.0)):
        out.append((f"Gate_{i}", gate(share)))
    out.append(("Spikes_0", plain(32, 12, spikes)))
    out.append(("Block_0", plain(24, 24, block)))
    out.append(("Cover_0", plain(16, 16, cover)))
    out.append(("Hint_0", plain(16, 16, hint)))
    return out


def main():
    placed = []
    x = 0
    for name, (w, h, draw) in frames():
        placed.append((name, x, w, h, draw))
        x += w
    width, height = x, max(p[3] for p in placed)
    pixels = [[CLEAR] * width for _ in range(height)]
    sheet = {}
    for name, left, w, h, draw in placed:
        for yy in range(h):
            for xx in range(w):
                pixels[yy][left + xx] = draw(xx, yy)
        sheet[name] = {"frame": {"x": left, "y": 0, "w": w, "h": h}}
    write_png_rows(os.path.join(HERE, "levelobj.png"), width, height, pixels)
    doc = {"frames": sheet, "meta": {"image": "levelobj.png", "size": {"w": width, "h": height}, "pixelsPerUnit": 1}}
    lines = [f'    "{name}": {json.dumps(entry)}' for name, entry in sheet.items()]
    meta = json.dumps(doc["meta"])
    with open(os.path.join(HERE, "levelobj.sheet.json"), "w") as f:
        f.write('{\n  "frames": {\n' + ",\n".join(lines) + '\n  },\n  "meta": ' + meta + "\n}\n")


if __name__ == "__main__":
    main()
