#!/usr/bin/env python3
"""Writes the sprite sheet of act 2's cavern objects (drawn here in code): the raft that carries the
hero, the lift, the blinking crystal slab, the flip slab, sliding and springing spikes, ground
flames, the wisp, the spiked ball, the swinging blade, the worm, bubbles, the waterfall, the
boulder chute, the background crystals and drips, the rune plate, the rope bridge's
planks, the loose rock, and the tiles of the rune steps
and of the cracked rock.

Run from anywhere: python3 content/sprites/make_act2.py
Frames are 16x16 pixels at one pixel a world unit, pivot in the middle.
"""
import math
import os

from pngfile import write_strip_sheet

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "act2")
S = 16
CLEAR = (0, 0, 0, 0)


def frame(paint):
    return [[paint(x, y) or CLEAR for x in range(S)] for y in range(S)]


def shade(c, k):
    return (max(0, min(255, int(c[0] * k))), max(0, min(255, int(c[1] * k))), max(0, min(255, int(c[2] * k))), c[3])


def raft(x, y):
    """Logs lashed with rope: brown planks, light rope bands; a slab 16 wide, 6 high at the top."""
    if y < 10 or y > 15:
        return None
    wood = (150, 96, 48, 255) if (x // 4) % 2 else (122, 76, 38, 255)
    if x in (3, 12):
        return (222, 200, 140, 255)
    if y == 10:
        return shade(wood, 1.25)
    if y == 15 or x % 4 == 0:
        return shade(wood, 0.7)
    return wood


def lift(x, y):
    """A steel cage floor with yellow and black warning stripes along its edge."""
    if y < 10:
        return None
    if y <= 11:
        return (235, 200, 40, 255) if ((x + y) // 2) % 2 else (30, 30, 34, 255)
    return (150, 160, 175, 255) if (x + y) % 3 else (90, 96, 110, 255)


def crystal_slab(x, y):
    """A pale blue crystal slab with bright facets: the one that blinks away."""
    if y < 9 or y > 15:
        return None
    base = (120, 210, 240, 255)
    if (x + 15 - y) % 6 == 0:
        return (230, 250, 255, 255)
    if y == 9:
        return (190, 240, 255, 255)
    return shade(base, 0.75 if y > 13 else 1.0)


def flip_slab(x, y):
    """Green rune stone on top, a red underside: the face that is up tells if it holds."""
    if y < 9 or y > 15:
        return None
    if y >= 13:
        return (170, 50, 50, 255) if x % 3 else (110, 30, 30, 255)
    if (x in (5, 10)) and y == 11:
        return (200, 255, 180, 255)
    return (70, 150, 80, 255) if (x + y) % 5 else (50, 110, 60, 255)


def slide_spike(x, y):
    """A sharp steel spike, lit on its left side, on a dark foot."""
    if y >= 14:
        return (60, 62, 70, 255)
    half = (y + 1) * 6.0 / 14  # 0 at the tip (top), 6 at the foot
    if abs(x - 7.5) <= half:
        return (225, 230, 240, 255) if x < 8 else (140, 145, 160, 255)
    return None


def spring_spike(stage):
    """Bone spikes springing from a slot: 0 just the slot, 1 half out, 2 out."""
    height = [0, 6, 12][stage]

    def paint(x, y):
        if y >= 14:
            return (70, 50, 40, 255)
        top = 14 - height
        if y >= top and height:
            tooth = x % 4
            rise = (y - top) * 2
            if abs(tooth - 1.5) * 3 <= rise:
                return (240, 230, 200, 255) if tooth < 2 else (190, 175, 150, 255)
        return None
    return paint


def flame(phase):
    def paint(x, y):
        sway = 1 if phase else -1
        cx = 7.5 + sway * (15 - y) / 8
        w = (y - 2) * 0.45
        if y < 2 or abs(x - cx) > w:
            return None
        inner = abs(x - cx) < w * 0.45 and y > 7
        return (255, 240, 120, 255) if inner else (240, 110 + phase * 30, 30, 255)
    return paint


def wisp(x, y):
    d = math.hypot(x - 7.5, y - 7.5)
    if d < 3:
        return (230, 255, 230, 255)
    if d < 5.5:
        return (120, 240, 140, 230)
    if d < 7.5:
        return (60, 180, 90, 110)
    return None


def spike_ball(x, y):
    d = math.hypot(x - 7.5, y - 7.5)
    if d < 4.8:
        return (80, 80, 95, 255) if (x + y) % 4 else (130, 130, 150, 255)
    if d < 7.8 and (abs(x - 7.5) < 1 or abs(y - 7.5) < 1 or abs(abs(x - 7.5) - abs(y - 7.5)) < 0.8):
        return (200, 205, 220, 255)
    return None


def blade(x, y):
    """A crescent blade on the end of a bar; the bar's top is the pivot of its prefab."""
    if 7 <= x <= 8 and y <= 8:
        return (90, 70, 50, 255)
    d = math.hypot(x - 7.5, y - 4)
    if 8 <= d <= 11.5 and y >= 8:
        return (230, 235, 245, 255) if d > 10 else (160, 165, 180, 255)
    return None


def worm_head(x, y):
    d = math.hypot(x - 7.5, y - 8)
    if d > 6.5:
        return None
    if (x, y) in ((10, 6), (11, 6)):
        return (255, 240, 60, 255)
    if x >= 12 and 8 <= y <= 10:
        return (90, 20, 30, 255)
    return (200, 110, 120, 255) if d < 5 else (150, 70, 85, 255)


def worm_body(x, y):
    d = math.hypot(x - 7.5, y - 8)
    if d > 5.5:
        return None
    return (190, 100, 115, 255) if (x // 3) % 2 else (165, 85, 100, 255)


def slug(x, y):
    """A pale cave slug with glowing feelers, facing right."""
    if y >= 15:
        return None
    if (x, y) in ((11, 5), (13, 4)):
        return (180, 255, 200, 255)
    if (x == 11 and 6 <= y <= 8) or (x == 13 and 5 <= y <= 8):
        return (150, 200, 170, 255)
    if 9 <= y <= 14 and 1 <= x <= 14 and (y - 9) * 3 >= abs(x - 10) - 6:
        return (200, 200, 160, 255) if y < 13 else (150, 150, 110, 255)
    return None


def bubble(x, y):
    d = math.hypot(x - 7.5, y - 7.5)
    if 5.5 <= d <= 7:
        return (200, 240, 255, 220)
    if (x, y) in ((5, 4), (4, 5), (5, 5)):
        return (255, 255, 255, 255)
    if d < 5.5:
        return (150, 210, 240, 60)
    return None


def falls(phase):
    def paint(x, y):
        band = ((y + phase * 4) // 3 + x // 5) % 3
        return [(90, 170, 230, 220), (150, 210, 250, 220), (60, 130, 200, 220)][band]
    return paint


def chute(x, y):
    """A stone pipe mouth opening to the right, a dark hole inside."""
    d = math.hypot(x - 9, y - 8)
    if d < 4.5 and x >= 6:
        return (20, 16, 14, 255)
    if d < 7.5:
        return (130, 118, 100, 255) if (x * 3 + y) % 7 else (95, 85, 70, 255)
    if x < 6 and 4 <= y <= 12:
        return (110, 100, 85, 255)
    return None


def back_crystals(x, y):
    """Far crystals for a parallax layer: dim violet spires."""
    for cx, h in ((3, 11), (8, 15), (12, 8)):
        if abs(x - cx) <= (y - (15 - h)) * 0.3 and y >= 15 - h:
            return (110, 80, 160, 160) if x <= cx else (80, 60, 120, 160)
    return None


def drip(x, y):
    d = math.hypot(x - 7.5, (y - 9) * 0.7)
    if d < 2.5 or (abs(x - 7.5) < 1 and 4 <= y <= 9):
        return (170, 220, 255, 255)
    return None


def plate(lit):
    """A low stone plate with a rune groove: dark when idle, glowing cyan while its steps stand."""
    def paint(x, y):
        if y < 12 or x < 1 or x > 14:
            return None
        if y == 12 and (x == 1 or x == 14):
            return None
        if 4 <= x <= 11 and y == 13 and x % 2 == 0:
            return (120, 250, 255, 255) if lit else (70, 64, 90, 255)
        stone = (105, 100, 120, 255)
        return shade(stone, 1.25 if y == 12 else 0.7 if y == 15 else 1.0)
    return paint


def light_step(x, y):
    """A tile of the rune steps: a glassy cyan slab with a bright rim, plainly not rock."""
    if y > 7:
        return None
    if y == 0 or x in (0, 15):
        return (200, 255, 255, 255)
    if (x + y * 3) % 7 == 0:
        return (150, 245, 255, 255)
    return (60, 190, 220, 235) if y < 6 else (40, 140, 180, 235)


def cracked_rock(x, y):
    """A tile of the wall that knives break: ochre rock split by dark cracks."""
    crack = {(3, 2), (4, 3), (4, 4), (5, 5), (6, 5), (7, 6), (7, 7), (8, 8), (9, 8), (10, 9), (10, 10), (11, 11),
             (12, 12), (6, 9), (5, 10), (4, 11), (4, 12), (12, 3), (11, 4), (13, 5)}
    if (x, y) in crack or (x - 1, y) in crack:
        return (40, 26, 18, 255)
    base = (176, 128, 70, 255) if (x * 5 + y * 3) % 9 else (150, 104, 56, 255)
    if y == 0 or x == 0:
        return shade(base, 1.2)
    if y == 15 or x == 15:
        return shade(base, 0.7)
    return base


def plank(x, y):
    """A board of the rope bridge: worn planks with dark gaps, a rope along the top."""
    if y < 8 or y > 12:
        return None
    if y == 8:
        return (222, 200, 140, 255)
    if x % 5 == 4:
        return (60, 40, 24, 255)
    return (140, 92, 50, 255) if y < 12 else (100, 64, 34, 255)


def loose_rock(x, y):
    """A loose boulder wedged in the roof: rough grey-brown with a cracked face."""
    d = math.hypot(x - 7.5, y - 7.5)
    if d > 7:
        return None
    if abs(x - y) <= 0 and 4 <= x <= 10:
        return (45, 38, 34, 255)
    base = (128, 112, 96, 255)
    return shade(base, 1.25 if x + y < 10 else 0.75 if x + y > 20 else 1.0)


def main():
    os.makedirs(HERE, exist_ok=True)
    frames = [
        ("Raft", frame(raft)), ("Lift", frame(lift)), ("CrystalSlab", frame(crystal_slab)),
        ("FlipSlab", frame(flip_slab)), ("SlideSpike", frame(slide_spike)),
        ("SpringSpike_0", frame(spring_spike(0))), ("SpringSpike_1", frame(spring_spike(1))),
        ("SpringSpike_2", frame(spring_spike(2))), ("Flame_0", frame(flame(0))), ("Flame_1", frame(flame(1))),
        ("Wisp", frame(wisp)), ("SpikeBall", frame(spike_ball)), ("Blade", frame(blade)),
        ("WormHead", frame(worm_head)), ("WormBody", frame(worm_body)), ("Bubble", frame(bubble)), ("Slug", frame(slug)),
        ("Falls_0", frame(falls(0))), ("Falls_1", frame(falls(1))), ("Chute", frame(chute)),
        ("BackCrystals", frame(back_crystals)), ("Drip", frame(drip)),
    ]
    frames += [("PlateOff", frame(plate(False))), ("PlateOn", frame(plate(True))), ("Plank", frame(plank)),
               ("LooseRock", frame(loose_rock))]
    write_strip_sheet(HERE, "act2", S, frames)
    print("act2.png: %d frames" % len(frames))
    # The map tiles of act 2's own layers (tileset maps/tilesets/cavetiles.tsj): the rune steps, the cracked rock.
    write_strip_sheet(HERE, "cavetiles", S, [("LightStep", frame(light_step)), ("CrackedRock", frame(cracked_rock))])


if __name__ == "__main__":
    main()
