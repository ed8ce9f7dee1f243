"""Writes RGBA pictures as PNG files for the sprite scripts of this folder and its subfolders."""
import json
import os
import struct
import zlib


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), y counted from the top."""
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_png_rows(path, width, height, rows):
    """rows[y][x] -> (r, g, b, a), the top row first."""
    write_png(path, width, height, lambda x, y: rows[y][x])


def write_strip_sheet(folder, name, size, frames):
    """Packs square frames of `size` left to right into <name>.png and its <name>.sheet.json.
    frames: [(frame name, rows)], rows[y][x] -> (r, g, b, a)."""
    rows = [[] for _ in range(size)]
    sheet = {}
    for i, (frame_name, pixels) in enumerate(frames):
        for y in range(size):
            rows[y] += pixels[y]
        sheet[frame_name] = {"frame": {"x": i * size, "y": 0, "w": size, "h": size}, "pivot": {"x": 0.5, "y": 0.5}}
    write_png_rows(os.path.join(folder, name + ".png"), size * len(frames), size, rows)
    with open(os.path.join(folder, name + ".sheet.json"), "w") as f:
        json.dump({"frames": sheet, "meta": {"image": name + ".png", "pixelsPerUnit": 1}}, f, indent=1)
        f.write("\n")
