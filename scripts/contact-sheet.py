#!/usr/bin/python3
"""Makes a contact sheet of each level's start: a headless screenshot of every map level of the
build list after its first second, side by side, two to a row, with the level's name beneath.

  scripts/contact-sheet.py [--game build/debug/platformer] [--out level-starts.png] [--frames 60]

Needs Debian's python3-pil (installed through scripts/install-deps.sh when missing).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def import_pil():
    """The Debian package's Pillow, installed when missing (another Python finds it in Debian's path too)."""
    sys.path.append("/usr/lib/python3/dist-packages")
    try:
        import PIL.Image  # noqa: F401
    except ImportError:
        subprocess.run([os.path.join(ROOT, "scripts", "install-deps.sh"), "python3-pil"], check=True)


import_pil()
from PIL import Image, ImageDraw  # noqa: E402

TILE_WIDTH = 640  # each screenshot is shrunk to this width
COLUMNS = 2
LABEL = 20


def map_levels():
    with open(os.path.join(ROOT, "content", "project.json")) as f:
        scenes = json.load(f)["scenes"]
    return [(s["index"], s.get("name", ""), s["path"]) for s in scenes if s["path"].endswith(".tmj")]


def screenshot(game, scene, frames, out, data):
    result = subprocess.run([game, "--headless", "--frames", str(frames), "--scene", scene, "--data-dir", data,
                             "--screenshot", out], capture_output=True, text=True)
    if result.returncode != 0 or not os.path.exists(out):
        sys.exit("contact sheet: %s did not run: %s" % (scene, result.stderr.strip()))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "debug", "platformer"))
    parser.add_argument("--out", default="level-starts.png")
    parser.add_argument("--frames", type=int, default=60)
    args = parser.parse_args()
    levels = map_levels()
    if not levels:
        sys.exit("contact sheet: the build list holds no map level")
    tiles = []
    with tempfile.TemporaryDirectory() as work:
        for index, name, path in levels:
            shot = os.path.join(work, "scene%d.png" % index)
            screenshot(args.game, path, args.frames, shot, os.path.join(work, "data%d" % index))
            picture = Image.open(shot).convert("RGB")
            height = round(picture.height * TILE_WIDTH / picture.width)
            tiles.append(("scene %d  %s" % (index, name or path), picture.resize((TILE_WIDTH, height), Image.LANCZOS)))
    height = max(t.height for _, t in tiles) + LABEL
    rows = (len(tiles) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGB", (TILE_WIDTH * COLUMNS, height * rows), (24, 24, 28))
    draw = ImageDraw.Draw(sheet)
    for i, (label, tile) in enumerate(tiles):
        x, y = (i % COLUMNS) * TILE_WIDTH, (i // COLUMNS) * height
        sheet.paste(tile, (x, y))
        draw.text((x + 6, y + tile.height + 4), label, fill=(235, 235, 235))
    sheet.save(args.out)
    print("contact sheet: %d levels in %s" % (len(tiles), args.out))


if __name__ == "__main__":
    main()
