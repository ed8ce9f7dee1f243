#!/usr/bin/env python3
"""Writes the hero's sprite sheet and its animator controller (pixel art drawn here in code).

Run from anywhere: python3 content/sprites/hero/make_hero.py
Each frame is 24x32 pixels at 1 pixel per unit; the hero's feet are on the bottom row and its
capsule (14 x 28 units) is centred on the pivot.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from pngfile import write_png_rows  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 24, 32

SKIN = (240, 200, 160, 255)
SUIT = (40, 110, 220, 255)
BELT = (230, 180, 40, 255)
BOOT = (60, 40, 30, 255)
EYE = (20, 20, 20, 255)
SCARF = (220, 60, 50, 255)
HURT = (250, 90, 90, 255)
GOLD = (250, 215, 60, 255)



class Frame:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * W for _ in range(H)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(H, y1 + 1)):
            for x in range(max(0, x0), min(W, x1 + 1)):
                self.px[y][x] = colour
        return self


def figure(lean=0, legs="stand", arms="down", top=4, colour=SUIT):
    """A figure facing right. `top` is the row of the top of its head (4 when standing)."""
    f = Frame()
    h = 31 - top  # rows from head top to feet
    head = top
    f.rect(9 + lean, head, 14 + lean, head + 5, SKIN)        # head
    f.rect(13 + lean, head + 2, 13 + lean, head + 2, EYE)    # eye on the right
    f.rect(8 + lean, head + 6, 15 + lean, head + 7, SCARF)   # scarf
    body_bottom = head + 6 + max(4, h * 10 // 27)
    f.rect(8 + lean, head + 8, 15 + lean, body_bottom, colour)  # body
    f.rect(8 + lean, body_bottom - 1, 15 + lean, body_bottom - 1, BELT)
    if arms == "down":
        f.rect(16 + lean, head + 8, 17 + lean, body_bottom - 2, SKIN)
    elif arms == "up":
        f.rect(16 + lean, max(0, head - 3), 17 + lean, head + 8, SKIN)
        f.rect(6 + lean, max(0, head - 3), 7 + lean, head + 8, SKIN)
    elif arms == "out":
        f.rect(16 + lean, head + 8, 21 + lean, head + 9, SKIN)
        f.rect(2 + lean, head + 8, 7 + lean, head + 9, SKIN)
    elif arms == "forward":
        f.rect(16 + lean, head + 9, 22, head + 10, SKIN)
    leg_top = body_bottom + 1
    if legs == "stand":
        f.rect(9, leg_top, 10, 29, colour).rect(13, leg_top, 14, 29, colour)
        f.rect(8, 30, 11, 31, BOOT).rect(13, 30, 16, 31, BOOT)
    elif legs == "apart":
        f.rect(6, leg_top + 2, 8, 29, colour).rect(16, leg_top + 2, 18, 29, colour)
        f.rect(9, leg_top, 15, leg_top + 1, colour)
        f.rect(4, 30, 8, 31, BOOT).rect(16, 30, 20, 31, BOOT)
    elif legs == "pass":
        f.rect(10, leg_top, 13, 29, colour)
        f.rect(10, 30, 15, 31, BOOT)
    elif legs == "tuck":
        f.rect(9, leg_top, 16, leg_top + 3, colour)
        f.rect(14, leg_top + 4, 18, leg_top + 5, BOOT)
    elif legs == "dangle":
        f.rect(8, leg_top, 9, 29, colour).rect(14, leg_top, 15, 28, colour)
        f.rect(7, 30, 10, 31, BOOT).rect(14, 29, 17, 30, BOOT)
    elif legs == "crouch":
        f.rect(8, leg_top, 17, 29, colour)
        f.rect(7, 30, 11, 31, BOOT).rect(14, 30, 18, 31, BOOT)
    elif legs == "crawl":
        f.rect(6, leg_top, 17, 29, colour)
        f.rect(3, 30, 7, 31, BOOT).rect(16, 30, 21, 31, BOOT)
    return f


def spin(quarter):
    """A tucked ball turned by quarters, for the double jump."""
    f = Frame()
    f.rect(6, 12, 17, 27, SUIT)
    spots = [(7, 12, 12, 17), (12, 12, 17, 17), (12, 22, 17, 27), (7, 22, 12, 27)]
    x0, y0, x1, y1 = spots[quarter % 4]
    f.rect(x0, y0, x1, y1, SKIN)
    bx0, by0, bx1, by1 = spots[(quarter + 2) % 4]
    f.rect(bx0, by0, bx1, by1, BOOT)
    return f


def lying():
    f = Frame()
    f.rect(2, 26, 7, 31, SKIN).rect(8, 26, 17, 31, SUIT).rect(18, 28, 22, 31, BOOT)
    return f


FRAMES = [
    ("Idle_0", figure()),
    ("Idle_1", figure(top=5)),
    ("Run_0", figure(lean=2, legs="apart", arms="forward")),
    ("Run_1", figure(lean=2, legs="pass", arms="down")),
    ("Run_2", figure(lean=2, legs="apart", arms="down")),
    ("Run_3", figure(lean=2, legs="pass", arms="forward")),
    ("Crouch_0", figure(legs="crouch", top=17)),
    ("CrouchWalk_0", figure(lean=1, legs="crawl", top=17)),
    ("CrouchWalk_1", figure(lean=1, legs="crouch", top=18)),
    ("JumpAscend_0", figure(legs="dangle", arms="up", top=2)),
    ("Jump_0", figure(lean=2, legs="tuck", arms="forward", top=2)),
    ("Jump_1", figure(lean=2, legs="tuck", arms="up", top=2)),
    ("DoubleJump_0", spin(0)),
    ("DoubleJump_1", spin(1)),
    ("DoubleJump_2", spin(2)),
    ("DoubleJump_3", spin(3)),
    ("Fall_0", figure(legs="dangle", arms="out", top=3)),
    ("Fall_1", figure(legs="dangle", arms="up", top=3)),
    ("Push_0", figure(lean=4, legs="apart", arms="forward", top=6)),
    ("Push_1", figure(lean=4, legs="pass", arms="forward", top=6)),
    ("Hit_0", figure(lean=-2, legs="apart", arms="out", colour=HURT)),
    ("Die_0", lying()),
    ("Dash_0", figure(lean=4, legs="tuck", arms="forward", top=10)),
    ("Climb_0", figure(legs="apart", arms="up")),
    ("WallSlide_0", figure(lean=-1, legs="dangle", arms="up")),
    ("Switch_0", figure(legs="stand", arms="forward")),
    ("Win_0", figure(legs="apart", arms="up", colour=GOLD)),
    ("Climb_1", figure(legs="pass", arms="up")),
    ("Hang_0", figure(legs="dangle", arms="up", top=8)),
    ("Hang_1", figure(legs="stand", arms="up", top=8)),
    ("Punch_0", figure(lean=1, legs="apart", arms="down")),
    ("Punch_1", figure(lean=3, legs="apart", arms="forward")),
    ("CrouchPunch_0", figure(lean=2, legs="crouch", arms="forward", top=17)),
    ("AirPunch_0", figure(lean=3, legs="tuck", arms="forward", top=2)),
]

# The animator state of every animation type and the frames its clip shows; clips with events
# call the hero's animation relay.
STATES = [
    ("Player_Die", ["Die_0"], False, [("InvokeAnimationEnd", 1)]),
    ("Player_Knockback", ["Hit_0", "Idle_0"], False, [("InvokeAnimationEnd", 2)]),
    ("Player_Idle", ["Idle_0", "Idle_1"], True, []),
    ("Player_Idle_Fire", ["Idle_0", "Switch_0"], True, []),
    ("Player_Idle_Sword", ["Idle_0", "Switch_0"], True, []),
    ("Player_Ground_Shoot", ["Switch_0", "Idle_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Ground_Shoot_Open_Fist", ["Switch_0", "Idle_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Jump_Shoot", ["Jump_1", "Jump_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Jump_Ascend_Sword_Attack", ["Jump_1", "Jump_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Jump_Shoot_Open_Fist", ["Jump_1", "Jump_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Jump_Forward_Shoot", ["Jump_0", "Jump_1"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Jump_Forward_Shoot_Open_Fist", ["Jump_0", "Jump_1"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Run", ["Run_0", "Run_1", "Run_2", "Run_3"], True, []),
    ("Player_Run_Fire", ["Run_0", "Run_1", "Run_2", "Run_3"], True, []),
    ("Player_Run_Sword", ["Run_0", "Run_1", "Run_2", "Run_3"], True, []),
    ("Player_Jump", ["JumpAscend_0"], True, []),
    ("Player_Jump_Fire", ["JumpAscend_0"], True, []),
    ("Player_Jump_Ascend_with_Sword", ["JumpAscend_0"], True, []),
    ("Player_Jump_Forward", ["Jump_0", "Jump_1"], True, []),
    ("Player_Jump_Forward_Fire", ["Jump_0", "Jump_1"], True, []),
    ("Player_Jump_Forward_with_Sword", ["Jump_0", "Jump_1"], True, []),
    ("Player_Jump_Spin", ["DoubleJump_0", "DoubleJump_1", "DoubleJump_2", "DoubleJump_3"], False, [("InvokeAnimationDoubleJumpEnd", 4)]),
    ("Player_Jump_Descend", ["Fall_0", "Fall_1"], True, []),
    ("Player_Jump_Descend_Fire", ["Fall_0", "Fall_1"], True, []),
    ("Player_Jump_Descend_with_Sword", ["Fall_0", "Fall_1"], True, []),
    ("Player_Jump_Descend_Shoot", ["Fall_1", "Fall_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Jump_Descend_Sword_Attack", ["Fall_1", "Fall_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Jump_Descend_Shoot_Open_Fist", ["Fall_1", "Fall_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Climb", ["Climb_0", "Climb_1"], True, []),
    ("Player_Climb_Descend", ["Climb_1", "Climb_0"], True, []),
    ("Player_Crouch", ["Crouch_0"], True, []),
    ("Player_Crouch_Fire", ["Crouch_0"], True, []),
    ("Player_Crouch_with_Sword", ["Crouch_0"], True, []),
    ("Player_Crouch_Walk", ["CrouchWalk_0", "CrouchWalk_1"], True, []),
    ("Player_Crouch_Walk_Fire", ["CrouchWalk_0", "CrouchWalk_1"], True, []),
    ("Player_Crouch_Walk_Sword", ["CrouchWalk_0", "CrouchWalk_1"], True, []),
    ("Player_Crouch_Shoot", ["Crouch_0", "CrouchWalk_1"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Crouch_Sword_Attack", ["Crouch_0", "CrouchWalk_1"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Crouch_Shoot_Open_Fist", ["Crouch_0", "CrouchWalk_1"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Pushing", ["Push_0", "Push_1"], True, []),
    ("Player_Wall_Slide", ["WallSlide_0"], True, []),
    ("Player_Wall_Slide_Fire", ["WallSlide_0"], True, []),
    ("Player_Wall_Slide_with_Sword", ["WallSlide_0"], True, []),
    ("Player_Wall_Slide_Sword_Attack", ["WallSlide_0", "Switch_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Wall_Slide_Shoot", ["WallSlide_0", "Switch_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Wall_Slide_Shoot_Open_Fist", ["WallSlide_0", "Switch_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Switch_Hit", ["Switch_0", "Idle_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Sword_Attack_1", ["Switch_0", "Run_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationSwordAttackEnd", 2)]),
    ("Player_Sword_Attack_2", ["Run_0", "Switch_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationSwordAttackEnd", 2)]),
    ("Player_Sword_Attack_3", ["Switch_0", "Jump_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationSwordAttackEnd", 2)]),
    ("Player_Dash", ["Dash_0", "Dash_0"], False, [("InvokeAnimationAction", 0), ("InvokeAnimationEnd", 2)]),
    ("Player_Win_Pose", ["Win_0"], True, []),
]


def main():
    sheet_w = W * len(FRAMES)
    pixels = [[(0, 0, 0, 0)] * sheet_w for _ in range(H)]
    frames = {}
    for i, (name, frame) in enumerate(FRAMES):
        for y in range(H):
            for x in range(W):
                pixels[y][i * W + x] = frame.px[y][x]
        # The pivot sits 14 rows above the feet: the centre of the 28-unit capsule.
        frames[name] = {"frame": {"x": i * W, "y": 0, "w": W, "h": H}, "pivot": {"x": 0.5, "y": 18 / 32}, "duration": 100}
    write_png_rows(os.path.join(HERE, "hero.png"), sheet_w, H, pixels)
    with open(os.path.join(HERE, "hero.sheet.json"), "w") as f:
        json.dump({"frames": frames, "meta": {"image": "hero.png", "pixelsPerUnit": 1}}, f, indent=1)
        f.write("\n")
    states = []
    for name, clip_frames, loop, events in STATES:
        clip = {"sheet": "sprites/hero/hero.sheet.json", "frameRate": 10, "loop": loop, "frames": clip_frames}
        if events:
            clip["events"] = [{"function": fn, "frame": min(at, len(clip_frames) - 1)} if at < len(clip_frames)
                              else {"function": fn, "time": len(clip_frames) / 10 - 0.001} for fn, at in events]
        states.append({"name": name, "clip": clip})
    with open(os.path.join(HERE, "hero.controller.json"), "w") as f:
        json.dump({"parameters": {"AnimState": 0}, "defaultState": "Player_Idle", "states": states}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
