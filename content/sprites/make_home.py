#!/usr/bin/env python3
"""Writes the home scene's pictures (content/sprites/home/): the intro landscape the menu stands
in front of, and the menu's buttons, panels and icons. All drawn here in code.

Run from anywhere: python3 content/sprites/make_home.py
"""
import json
import math
import os
import random

from pngfile import write_png_rows

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "home")
CLEAR = (0, 0, 0, 0)


def canvas(w, h, fill=CLEAR):
    return [[fill] * w for _ in range(h)]


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def save(name, rows):
    write_png_rows(os.path.join(OUT, name + ".png"), len(rows[0]), len(rows), rows)


def rounded(w, h, radius, fill, border, border_width=2, shade=True):
    """A rounded rectangle with a border and a soft top light."""
    rows = canvas(w, h)
    for y in range(h):
        for x in range(w):
            dx = max(radius - x - 0.5, 0, x + 0.5 - (w - radius))
            dy = max(radius - y - 0.5, 0, y + 0.5 - (h - radius))
            d = math.hypot(dx, dy)
            if d > radius:
                continue
            inner = d <= radius - border_width and border_width <= x < w - border_width and border_width <= y < h - border_width
            if not inner:
                rows[y][x] = border
                continue
            colour = fill
            if shade:
                colour = mix(fill, (255, 255, 255, fill[3]), 0.25 * (1 - y / (h * 0.55))) if y < h * 0.55 else mix(fill, (0, 0, 0, fill[3]), 0.25 * (y - h * 0.55) / (h * 0.45))
            rows[y][x] = colour
    return rows


def sky():
    w, h = 640, 360
    top, mid, low = (18, 24, 64, 255), (74, 66, 140, 255), (250, 160, 90, 255)
    rows = canvas(w, h)
    rng = random.Random(7)
    stars = {(rng.randrange(w), rng.randrange(int(h * 0.45))) for _ in range(120)}
    for y in range(h):
        t = y / (h - 1)
        base = mix(top, mid, t / 0.55) if t < 0.55 else mix(mid, low, (t - 0.55) / 0.45)
        for x in range(w):
            c = base
            if (x, y) in stars:
                c = mix(base, (255, 255, 230, 255), 0.8 * (1 - t / 0.45))
            d = math.hypot(x - 470, y - 250)
            if d < 34:
                c = mix((255, 236, 170, 255), (255, 200, 120, 255), d / 34)
            elif d < 80:
                c = mix(c, (255, 210, 150, 255), 0.35 * (1 - (d - 34) / 46))
            rows[y][x] = c
    return rows


def ridge(x, seed, scale, height):
    return height * (0.55 + 0.25 * math.sin(x / scale + seed) + 0.12 * math.sin(x / (scale * 0.37) + seed * 2.1)
                     + 0.08 * math.sin(x / (scale * 0.13) + seed * 3.7))


def mountains():
    # Narrow tiles: a sprite far wider than the screen is drawn skewed by the software renderer.
    w, h = 480, 220
    rows = canvas(w, h)
    far, near = (92, 84, 150, 255), (52, 46, 96, 255)
    for x in range(w):
        # Periodic in w so copies side by side join.
        u = x * 2 * math.pi / w
        top_far = h - (h * (0.6 + 0.25 * math.sin(u + 1) + 0.12 * math.sin(u * 3 + 2) + 0.05 * math.sin(u * 7)))
        top_near = h - (h * (0.38 + 0.16 * math.sin(u * 2 + 4) + 0.08 * math.sin(u * 4 + 1) + 0.04 * math.sin(u * 9)))
        for y in range(h):
            if y >= top_near:
                rows[y][x] = near
            elif y >= top_far:
                snow = y < top_far + 6 and top_far < h * 0.3
                rows[y][x] = (230, 228, 245, 255) if snow else mix(far, near, (y - top_far) / h * 0.6)
    return rows


def ground():
    w, h = 640, 80
    rows = canvas(w, h)
    rng = random.Random(3)
    for x in range(w):
        grass = 10 + int(3 * math.sin(x * 2 * math.pi / 80)) + (1 if rng.random() < 0.3 else 0)
        for y in range(h):
            if y < grass:
                rows[y][x] = mix((120, 200, 80, 255), (70, 150, 60, 255), y / grass)
            else:
                dirt = mix((120, 80, 50, 255), (70, 45, 30, 255), (y - grass) / (h - grass))
                if (x * 7 + y * 13) % 53 == 0:
                    dirt = (150, 140, 130, 255)
                rows[y][x] = dirt
    return rows


def castle():
    w, h = 200, 220
    rows = canvas(w, h)
    wall, dark, window, roof = (70, 64, 110, 255), (50, 44, 84, 255), (255, 210, 110, 255), (150, 50, 70, 255)

    def box(x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(h, y1)):
            for x in range(max(0, x0), min(w, x1)):
                rows[y][x] = colour

    def tower(cx, width, top):
        box(cx - width // 2, top, cx + width // 2, h, wall)
        for i in range(cx - width // 2, cx + width // 2, 8):
            box(i, top - 6, i + 4, top, wall)
        for y in range(top - 40, top - 6):
            half = (y - (top - 40)) * (width // 2 + 4) / 34
            box(int(cx - half), y, int(cx + half), y + 1, roof)
        box(cx - 3, top + 20, cx + 3, top + 32, window)

    box(20, 120, 180, h, dark)
    for i in range(20, 180, 12):
        box(i, 112, i + 6, 120, dark)
    tower(30, 36, 70)
    tower(170, 36, 70)
    tower(100, 48, 40)
    box(86, 170, 114, h, (30, 24, 40, 255))
    for x in (56, 76, 124, 144):
        box(x, 140, x + 6, 152, window)
    return rows


def tree():
    w, h = 56, 90
    rows = canvas(w, h)
    for y in range(h):
        for x in range(w):
            if 24 <= x < 32 and y >= 60:
                rows[y][x] = (90, 60, 40, 255)
            for cy, r in ((22, 20), (40, 24), (56, 18)):
                if math.hypot(x - 28, y - cy) <= r:
                    rows[y][x] = mix((60, 150, 70, 255), (30, 100, 50, 255), (y - cy + r) / (2 * r))
    return rows


def icon(kind, colour=(255, 240, 200, 255)):
    s = 32
    rows = canvas(s, s)

    def put(x, y):
        if 0 <= x < s and 0 <= y < s:
            rows[y][x] = colour

    for y in range(s):
        for x in range(s):
            cx, cy = x - 15.5, y - 15.5
            hit = False
            if kind == "trophy":
                hit = (abs(cx) <= 9 and -10 <= cy <= -1 and math.hypot(cx, cy + 1) <= 10) or (abs(cx) <= 2 and -1 <= cy <= 7) \
                    or (abs(cx) <= 7 and 7 <= cy <= 10) or (9 <= abs(cx) <= 13 and -9 <= cy <= -4 and not (10 <= abs(cx) <= 12 and -8 <= cy <= -5))
            elif kind == "podium":
                hit = (-13 <= cx <= -5 and 0 <= cy <= 11) or (-4 <= cx <= 4 and -8 <= cy <= 11) or (5 <= cx <= 13 and 4 <= cy <= 11)
            elif kind == "star":
                a = math.atan2(cy, cx)
                r = math.hypot(cx, cy)
                hit = r <= 6 + 7 * (0.5 + 0.5 * math.cos(5 * (a + math.pi / 2)))
            elif kind == "gear":
                a = math.atan2(cy, cx)
                r = math.hypot(cx, cy)
                hit = (r <= 10 + (3 if math.cos(8 * a) > 0.3 else 0)) and r >= 4
            elif kind == "cart":
                hit = (-13 <= cx <= 9 and -6 <= cy <= 3 and cx >= -13 + (cy + 6) * 0.3) or (9 <= cx <= 13 and -9 <= cy <= -6) \
                    or math.hypot(cx + 7, cy - 8) <= 3 or math.hypot(cx - 5, cy - 8) <= 3
            elif kind == "scroll":
                hit = (-9 <= cx <= 9 and -12 <= cy <= 12) and not (-6 <= cx <= 6 and cy in (-7.5, -2.5, 2.5, 7.5))
            elif kind == "heart":
                hit = math.hypot(cx + 5, cy + 3) <= 6.5 or math.hypot(cx - 5, cy + 3) <= 6.5 or (abs(cx) <= 11 - (cy + 1) * 1.0 and -3 <= cy <= 11)
            elif kind == "person":
                hit = math.hypot(cx, cy + 6) <= 6 or (math.hypot(cx, cy - 12) <= 11 and cy >= 3)
            elif kind == "back":
                hit = (abs(cy) <= 2 and -10 <= cx <= 11) or (abs(cy) <= 10 - (cx + 10) * 1.0 + 2 and -12 <= cx <= -2 and abs(cy) <= (cx + 13))
            elif kind == "skip":
                hit = (cx <= 2 and abs(cy) <= (cx + 12) * 0.8 and cx >= -12) or (3 <= cx <= 7 and abs(cy) <= 9)
            if hit:
                rows[y][x] = colour
    return rows


def sheet(name, pictures):
    """Packs pictures in one row into <name>.png with <name>.sheet.json."""
    height = max(len(p) for _, p in pictures)
    width = sum(len(p[0]) for _, p in pictures) + 2 * len(pictures)
    rows = canvas(width, height)
    frames = {}
    x0 = 0
    for frame, pixels in pictures:
        for y, row in enumerate(pixels):
            rows[y][x0:x0 + len(row)] = row
        frames[frame] = {"frame": {"x": x0, "y": 0, "w": len(pixels[0]), "h": len(pixels)}}
        x0 += len(pixels[0]) + 2
    save(name, rows)
    with open(os.path.join(OUT, name + ".sheet.json"), "w") as f:
        json.dump({"frames": frames, "meta": {"image": name + ".png", "pixelsPerUnit": 1}}, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    save("sky", sky())
    save("mountains", mountains())
    save("ground", ground())
    save("castle", castle())
    save("tree", tree())
    gold, gold_edge = (236, 170, 40, 255), (120, 70, 20, 255)
    blue, blue_edge = (60, 110, 200, 255), (24, 40, 90, 255)
    sheet("menu", [
        ("button_play", rounded(180, 52, 16, gold, gold_edge, 3)),
        ("button_wide", rounded(140, 36, 12, blue, blue_edge, 2)),
        ("button_round", rounded(40, 40, 20, blue, blue_edge, 2)),
        ("button_round_on", rounded(40, 40, 20, (70, 170, 90, 255), (20, 70, 30, 255), 2)),
        ("panel", rounded(320, 230, 14, (28, 30, 60, 235), (230, 190, 90, 255), 3, shade=False)),
        ("banner", rounded(360, 84, 20, (150, 40, 60, 255), (250, 210, 110, 255), 4)),
        ("icon_trophy", icon("trophy")),
        ("icon_podium", icon("podium")),
        ("icon_star", icon("star")),
        ("icon_gear", icon("gear")),
        ("icon_cart", icon("cart")),
        ("icon_scroll", icon("scroll")),
        ("icon_heart", icon("heart")),
        ("icon_person", icon("person")),
        ("icon_back", icon("back")),
        ("icon_skip", icon("skip")),
    ])


if __name__ == "__main__":
    main()
