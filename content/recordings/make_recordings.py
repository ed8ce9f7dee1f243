#!/usr/bin/env python3
"""Writes the input recordings of the two test courses (scenes/Level2.scene.json and Level3.scene.json)
into content/recordings/courses/. The map levels' recordings are made from their routes instead
(scripts/record-levels.sh, see docs/levels.md).

Run from anywhere: python3 content/recordings/make_recordings.py
A recording is a list of key presses by frame (60 frames a second). The hero holds D (run right)
from frame 10 to the level end; each section of a level (see docs/content-levels.md) lists its own
actions, keyed by the x the hero has reached when it should act, assuming the run speed. An action
that stops the hero (a wait) delays every later action by its length.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCANCODE = {"a": 4, "d": 7, "s": 22, "w": 26, "f": 9, "q": 20, "c": 6, "space": 44, "lshift": 225, "enter": 40}
RUN_SPEED = 90.0  # units a second, the hero's top speed
START_FRAME = 10  # the frame the hero starts running
START_X = 0.0     # where the hero stands at the start
END_SLACK = 600   # frames past the last action's estimate, for what a level slows down


# Actions, each keyed by the hero's x:
#   ("jump", x)            a jump held 20 frames        ("jump", x, held)  held for `held` frames
#   ("hold", key, x, n)    hold a key for n frames while running on
#   ("wait", x, n)         let go of D for n frames (the hero stops), then run on
#   ("tap", key, x)        press and release a key on the next frame
#                          (Q swaps weapons: the knife picked up is stored, auto-pickup being off
#                          by default, so the hero takes it in hand before the throws)
#   ("slow", x, n)         no key change: the hero is held up about n frames around x (water, a
#                          block to push, a wall to climb), so every later action moves by n
SECTIONS = {
    "Level2": {
        "hero": [("jump", 240), ("jump", 985), ("jump", 1090, 24), ("jump", 1130, 20), ("wait", 1240, 44), ("slow", 1290, 83)],
        "items": [("slow", 1720, 87), ("tap", "q", 1880)],
        "motion": [("tap", "enter", 1905), ("slow", 1906, 32),
                   ("tap", "enter", 2094), ("slow", 2095, 32), ("tap", "enter", 2100), ("slow", 2101, 32),
                   ("tap", "enter", 2102), ("slow", 2103, 32),
                   ("tap", "enter", 2420), ("slow", 2421, 32)],
        "enemies": [("jump", 2768), ("jump", 3185)],
        "levelobj": [("jump", 3505), ("wait", 3745, 30), ("tap", "c", 3746), ("wait", 3747, 330)],
        # The slow makes up for the hold-ups of the sections before this one that their lists leave out.
        "platforms": [("slow", 4060, 196), ("jump", 4128), ("jump", 4722)],
    },
    "Level3": {
        "hero": [("jump", 140), ("jump", 176), ("slow", 270, 80), ("hold", "w", 424, 160), ("wait", 425, 8),
                 ("slow", 430, 178), ("tap", "lshift", 545), ("jump", 1150), ("slow", 1160, 19)],
        "items": [("slow", 1720, 87), ("tap", "q", 1880)],
        "motion": [("tap", "enter", 1905), ("slow", 1906, 32),
                   ("tap", "enter", 2090), ("slow", 2091, 32), ("tap", "enter", 2092), ("slow", 2093, 32),
                   ("tap", "enter", 2094), ("slow", 2095, 32)],
        "enemies": [("jump", 3050)],
        "levelobj": [("jump", 3505), ("wait", 3745, 30), ("tap", "c", 3746), ("wait", 3747, 330)],
        # The slow makes up for the hold-ups of the sections before this one that their lists leave out.
        "platforms": [("slow", 4060, 198), ("jump", 4128), ("jump", 4722), ("jump", 4812), ("jump", 4850), ("jump", 4900), ("jump", 4950), ("jump", 5000), ("jump", 5050)],
    },
}
LEVEL_END_X = {"Level2": 4900, "Level3": 4900}


def frame_at(x, delay):
    return START_FRAME + delay + round((x - START_X) / RUN_SPEED * 60)


def events_of(actions):
    """(frame, key, down) triples for the whole level, and the frame the level end is expected."""
    script = [(START_FRAME, "d", True)]
    delay = 0
    for action in sorted(actions, key=lambda a: a[2] if a[0] in ("hold", "tap") else a[1]):
        kind = action[0]
        if kind == "jump":
            at = frame_at(action[1], delay)
            held = action[2] if len(action) > 2 else 20
            script += [(at, "space", True), (at + held, "space", False)]
        elif kind == "hold":
            at = frame_at(action[2], delay)
            script += [(at, action[1], True), (at + action[3], action[1], False)]
        elif kind == "tap":
            at = frame_at(action[2], delay)
            script += [(at, action[1], True), (at + 1, action[1], False)]
        elif kind == "slow":
            delay += action[2]
        elif kind == "wait":
            at = frame_at(action[1], delay)
            script += [(at, "d", False), (at + action[2], "d", True)]
            delay += action[2]
        else:
            raise ValueError("unknown action " + repr(action))
    return script, delay


def recording(scene, length, script):
    """script: (frame, key, down) triples."""
    frames = {}
    for frame, key, down in script:
        frames.setdefault(frame, []).append({"kind": "key", "device": 0, "control": SCANCODE[key], "value": 1 if down else 0})
    return {
        "version": 1,
        "scene": scene,
        "seed": 12345,
        "frameDelta": 1 / 60,
        "frameCount": length,
        "frames": [{"frame": f, "events": frames[f]} for f in sorted(frames)],
    }


def main():
    for name, sections in SECTIONS.items():
        actions = [a for section in sections.values() for a in section]
        script, delay = events_of(actions)
        length = frame_at(LEVEL_END_X[name], delay) + END_SLACK
        with open(os.path.join(HERE, "courses", name + ".replay.json"), "w") as f:
            json.dump(recording("scenes/%s.scene.json" % name, length, sorted(script)), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
