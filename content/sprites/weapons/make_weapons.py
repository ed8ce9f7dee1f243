#!/usr/bin/env python3
"""Writes the hero's frames with a sword or a throwing knife in hand (drawn here in code).

Run from anywhere: python3 content/sprites/weapons/make_weapons.py
The figure is the hero sheet's own (content/sprites/hero/make_hero.py) on a wider frame, 44 x 32,
so that a blade held forward fits; the body sits in the middle, so the pivot is the hero sheet's.
"""
import json
import os
import sys

SPRITES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, SPRITES)
sys.path.insert(0, os.path.join(SPRITES, "hero"))
from pngfile import write_png_rows  # noqa: E402
from make_hero import figure, spin, W as HERO_W, H  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W = 44
LEFT = (W - HERO_W) // 2  # the hero frame's column 0 on this frame
CLEAR = (0, 0, 0, 0)
BLADE = (215, 225, 240, 255)
EDGE = (255, 255, 255, 255)
GUARD = (240, 190, 40, 255)
HILT = (120, 70, 30, 255)
KNIFE = (170, 175, 190, 255)
KNIFE_HILT = (160, 40, 40, 255)
SWOOSH = (255, 255, 255, 140)


class Canvas:
    def __init__(self, hero):
        self.px = [[CLEAR] * W for _ in range(H)]
        for y in range(H):
            for x in range(HERO_W):
                self.px[y][LEFT + x] = hero.px[y][x]

    def put(self, x, y, colour):
        x += LEFT  # hero-frame columns
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = colour

    def line(self, x0, y0, dx, dy, length, colour, thick=1):
        """A run of `length` pixels from (x0, y0) stepping (dx, dy); `thick` rows (or columns) wide."""
        for i in range(length):
            for t in range(thick):
                if dy == 0:
                    self.put(x0 + dx * i, y0 + t, colour)
                else:
                    self.put(x0 + dx * i + t, y0 + dy * i, colour)


def hand(top=4, lean=0, arms="down"):
    """Where the figure's front hand is, in hero-frame columns and rows."""
    head = top
    body_bottom = head + 6 + max(4, (31 - top) * 10 // 27)
    if arms == "forward":
        return 22, head + 9
    return 17 + lean, body_bottom - 2


def sword_up(c, x, y):
    """Held upright: hilt in the hand, blade up."""
    c.line(x, y + 1, 0, 1, 2, HILT)
    c.line(x - 1, y, 1, 0, 3, GUARD)
    c.line(x, y - 1, 0, -1, 10, BLADE)
    c.put(x, y - 11, EDGE)


def sword_forward(c, x, y):
    """Swung level: the blade reaches ahead of the hero."""
    c.line(x - 1, y, 1, 0, 1, HILT, thick=2)
    c.line(x + 1, y - 1, 0, 1, 4, GUARD)
    c.line(x + 2, y, 1, 0, 11, BLADE, thick=2)
    c.put(x + 13, y, EDGE)


def sword_back(c, x, y):
    """Wound up: the blade slants back over the shoulder."""
    c.line(x, y + 1, 0, 1, 2, HILT)
    c.line(x - 1, y, 1, 0, 3, GUARD)
    c.line(x - 1, y - 1, -1, -1, 9, BLADE, thick=2)


def sword_down(c, x, y):
    """Follow-through: the blade slants forward and down, with the swing's trail above it."""
    c.line(x, y, 1, 0, 2, HILT)
    c.line(x + 2, y - 1, 0, 1, 3, GUARD)
    c.line(x + 3, y + 1, 1, 1, 9, BLADE, thick=2)
    c.line(x + 4, y - 5, 1, 0, 9, SWOOSH)


def knife_in_hand(c, x, y):
    c.line(x + 1, y, 0, 1, 3, KNIFE_HILT)
    c.line(x + 1, y - 1, 0, -1, 5, KNIFE)
    c.put(x + 1, y - 6, EDGE)


def knife_raised(c, head, lean):
    """Drawn back to throw: the knife up in the hand held out behind."""
    x = 2 + lean
    c.line(x, head + 6, 0, 1, 2, KNIFE_HILT, thick=2)
    c.line(x, head + 5, 0, -1, 5, KNIFE, thick=2)
    c.put(x, head, EDGE)


def held(pose, weapon):
    """A hero pose (figure keywords) with the weapon held upright in the front hand."""
    c = Canvas(figure(arms="down", **pose))
    x, y = hand(pose.get("top", 4), pose.get("lean", 0))
    (sword_up if weapon == "Sword" else knife_in_hand)(c, x, y)
    return c


def strike(pose, draw):
    arms = "forward" if draw is sword_forward else "down"
    c = Canvas(figure(arms=arms, **pose))
    x, y = hand(pose.get("top", 4), pose.get("lean", 0), arms)
    draw(c, x, y)
    return c


def thrown(pose):
    """The knife has left the hand: arm forward, empty."""
    return Canvas(figure(arms="forward", **pose))


def raised(pose):
    c = Canvas(figure(arms="out", **pose))
    knife_raised(c, pose.get("top", 4), pose.get("lean", 0))
    return c


POSES = {
    "Idle_0": {}, "Idle_1": {"top": 5},
    "Run_0": {"lean": 2, "legs": "apart"}, "Run_1": {"lean": 2, "legs": "pass"},
    "Run_2": {"lean": 2, "legs": "apart"}, "Run_3": {"lean": 2, "legs": "pass"},
    "Crouch_0": {"legs": "crouch", "top": 17},
    "CrouchWalk_0": {"lean": 1, "legs": "crawl", "top": 17}, "CrouchWalk_1": {"lean": 1, "legs": "crouch", "top": 18},
    "JumpAscend_0": {"legs": "dangle", "top": 2},
    "Jump_0": {"lean": 2, "legs": "tuck", "top": 2}, "Jump_1": {"lean": 2, "legs": "tuck", "top": 3},
    "Fall_0": {"legs": "dangle", "top": 3}, "Fall_1": {"legs": "dangle", "top": 4},
    "WallSlide_0": {"lean": -1, "legs": "dangle"},
    "Hang_0": {"legs": "dangle", "top": 8}, "Hang_1": {"legs": "stand", "top": 8},
}
STAND = {"lean": 1, "legs": "apart"}
CROUCH = {"legs": "crouch", "top": 17}
AIR = {"lean": 2, "legs": "tuck", "top": 2}
WALL = {"lean": -1, "legs": "dangle"}
HANG = {"legs": "dangle", "top": 8}


def frames():
    out = []
    for weapon in ("Sword", "Knife"):
        for name, pose in POSES.items():
            out.append((weapon + "_" + name, held(pose, weapon)))
        out.append((weapon + "_DoubleJump_0", Canvas(spin(0))))  # the spin tucks the weapon away
        out.append((weapon + "_DoubleJump_1", Canvas(spin(1))))
        out.append((weapon + "_DoubleJump_2", Canvas(spin(2))))
        out.append((weapon + "_DoubleJump_3", Canvas(spin(3))))
    # The sword's swings: wind-up, strike, follow-through, standing, crouched, in the air, on a
    # wall and hanging.
    for prefix, pose in (("", STAND), ("Crouch", CROUCH), ("Air", AIR), ("Wall", WALL), ("Hang", HANG)):
        out.append(("Sword_" + prefix + "Attack_0", strike(pose, sword_back)))
        out.append(("Sword_" + prefix + "Attack_1", strike(pose, sword_forward)))
        out.append(("Sword_" + prefix + "Attack_2", strike(pose, sword_down)))
    # The knife's throws: drawn back, then the empty hand forward.
    for prefix, pose in (("", STAND), ("Crouch", CROUCH), ("Air", AIR), ("Wall", WALL), ("Hang", HANG)):
        out.append(("Knife_" + prefix + "Throw_0", raised(pose)))
        out.append(("Knife_" + prefix + "Throw_1", thrown(pose)))
    return out


def main():
    made = frames()
    sheet_w = W * len(made)
    pixels = [[CLEAR] * sheet_w for _ in range(H)]
    sheet = {}
    for i, (name, canvas) in enumerate(made):
        for y in range(H):
            pixels[y][i * W:(i + 1) * W] = canvas.px[y]
        # The hero sheet's pivot: 14 rows above the feet, the body's middle column.
        sheet[name] = {"frame": {"x": i * W, "y": 0, "w": W, "h": H}, "pivot": {"x": 0.5, "y": 18 / 32}, "duration": 100}
    write_png_rows(os.path.join(HERE, "weapons.png"), sheet_w, H, pixels)
    with open(os.path.join(HERE, "weapons.sheet.json"), "w") as f:
        json.dump({"frames": sheet, "meta": {"image": "weapons.png", "pixelsPerUnit": 1}}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
