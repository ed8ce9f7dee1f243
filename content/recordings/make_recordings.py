#!/usr/bin/env python3
"""Writes the input recordings the headless tour plays through each level.

Run from anywhere: python3 content/recordings/make_recordings.py
A recording is a list of key presses by frame (60 frames a second); each level's script says
when the hero runs, jumps and crouches.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCANCODE = {"a": 4, "d": 7, "s": 22, "w": 26, "space": 44}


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


def hold(key, start, end):
    return [(start, key, True), (end, key, False)]


def jump(at, held=20):
    return hold("space", at, at + held)


LEVELS = {
    "Level2": ("scenes/Level2.scene.json", 900, [(10, "d", True)] + jump(170)),
    "Level3": ("scenes/Level3.scene.json", 900, [(10, "d", True)] + jump(250)),
}


def main():
    for name, (scene, length, script) in LEVELS.items():
        with open(os.path.join(HERE, name + ".replay.json"), "w") as f:
            json.dump(recording(scene, length, sorted(script)), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
