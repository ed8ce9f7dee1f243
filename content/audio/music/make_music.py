#!/usr/bin/env python3
"""Writes the game's short music tracks as OGG Vorbis files beside this script.

Everything is synthesised here from sine and square waves (no samples), then encoded through
libsndfile, so the tracks can be remade on any machine that has the library:
    python3 content/audio/music/make_music.py
"""
import ctypes
import ctypes.util
import math
import os

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))

SF_FORMAT_OGG = 0x200000
SF_FORMAT_VORBIS = 0x0060
SFM_WRITE = 0x20
SFC_SET_VBR_ENCODING_QUALITY = 0x1300


class SfInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def note(name):
    """Frequency of a note such as 'A4' or 'C#5'; None for a rest '-'."""
    if name == "-":
        return None
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def render(melody, bass, beat):
    """Melody on a soft square, bass on a sine, each note with a short attack and release."""
    samples = []
    for i, (m, b) in enumerate(zip(melody, bass)):
        fm, fb = note(m), note(b)
        count = int(beat * RATE)
        for n in range(count):
            t = (i * count + n) / RATE
            envelope = min(1.0, n / 200.0) * min(1.0, (count - n) / 600.0)
            value = 0.0
            if fm:
                square = 1.0 if math.sin(2 * math.pi * fm * t) >= 0 else -1.0
                value += 0.18 * square * envelope
            if fb:
                value += 0.30 * math.sin(2 * math.pi * fb * t) * envelope
            samples.append(max(-1.0, min(1.0, value)))
    return samples


def write_ogg(path, samples):
    lib = ctypes.CDLL(ctypes.util.find_library("sndfile") or "libsndfile.so.1")
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SfInfo)]
    lib.sf_write_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_int64]
    lib.sf_command.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    lib.sf_strerror.restype = ctypes.c_char_p
    lib.sf_strerror.argtypes = [ctypes.c_void_p]
    info = SfInfo(0, RATE, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, 0)
    handle = lib.sf_open(path.encode(), SFM_WRITE, ctypes.byref(info))
    if not handle:
        raise SystemExit("cannot write %s: %s" % (path, lib.sf_strerror(None).decode()))
    quality = ctypes.c_double(0.1)  # small files; the tracks are simple tones
    lib.sf_command(handle, SFC_SET_VBR_ENCODING_QUALITY, ctypes.byref(quality), ctypes.sizeof(quality))
    data = (ctypes.c_float * len(samples))(*samples)
    lib.sf_write_float(handle, data, len(samples))
    lib.sf_close(handle)


TRACKS = {
    # Home: a calm walk up and down the major scale.
    "home_theme.ogg": (0.25,
                       "C5 E5 G5 E5 F5 A5 G5 - E5 G5 C6 G5 F5 D5 C5 -".split(),
                       "C3 C3 C3 C3 F2 F2 G2 G2 A2 A2 E2 E2 F2 G2 C3 C3".split()),
    # First level: brisk, minor, loops cleanly.
    "level_one.ogg": (0.18,
                      "A4 C5 E5 A5 G5 E5 C5 E5 F4 A4 C5 F5 E5 C5 B4 G4".split(),
                      "A2 A2 A2 A2 A2 A2 A2 A2 F2 F2 F2 F2 G2 G2 G2 G2".split()),
    # Second level: a brighter line over a walking bass.
    "level_two.ogg": (0.18,
                      "D5 F#5 A5 F#5 G5 B5 A5 F#5 E5 G5 B5 G5 A5 F#5 D5 -".split(),
                      "D3 A2 D3 A2 G2 D3 G2 D3 E2 B2 E2 B2 A2 E2 D3 D3".split()),
    # Level cleared: a short rising fanfare.
    "level_cleared.ogg": (0.15,
                          "C5 E5 G5 C6 - G5 C6 C6".split(),
                          "C3 C3 E3 G3 - E3 C3 C3".split()),
    # Death: falling minor steps.
    "death.ogg": (0.22,
                  "E5 D#5 D5 C#5 C5 - - -".split(),
                  "A2 A2 G#2 G#2 A2 - - -".split()),
}


def castle_track():
    """Castle (act 3): a slow, heavy march in D minor with a pedal bass."""
    melody = "D5 - A4 D5 F5 E5 D5 C#5 D5 - A4 F4 G4 A4 A#4 A4".split()
    melody += "F5 - E5 D5 C5 A#4 A4 G4 A4 - F5 E5 D5 C#5 D5 -".split()
    bass = "D2 D2 D2 D2 D2 D2 A1 A1 D2 D2 D2 D2 G2 G2 A2 A2".split()
    bass += "A#1 A#1 A#1 A#1 F2 F2 C2 C2 A1 A1 A1 A1 D2 A1 D2 D2".split()
    return 0.21, melody, bass


TRACKS["level_castle.ogg"] = castle_track()


def caverns_track():
    """The caverns (act 2): a slow, low minor line with echoing off-beat notes, as in a cave."""
    melody = "E4 - G4 B4 A4 - G4 - E4 - D4 E4 F#4 - B3 - E4 - G4 B4 C5 - B4 A4 G4 - F#4 - E4 - - -".split()
    bass = "E2 E2 E2 E2 C2 C2 C2 C2 A1 A1 A1 A1 B1 B1 B1 B1 E2 E2 E2 E2 C2 C2 C2 C2 D2 D2 B1 B1 E2 E2 E2 E2".split()
    dry = render(melody, bass, 0.24)
    delay = int(0.36 * RATE)
    return [max(-1.0, min(1.0, s + (0.35 * dry[i - delay] if i >= delay else 0.0))) for i, s in enumerate(dry)]


def main():
    path = os.path.join(HERE, "level_caverns.ogg")
    write_ogg(path, caverns_track())
    print("%s: %d bytes" % ("level_caverns.ogg", os.path.getsize(path)))
    for name, (beat, melody, bass) in TRACKS.items():
        path = os.path.join(HERE, name)
        write_ogg(path, render(melody, bass, beat))
        print("%s: %d bytes" % (name, os.path.getsize(path)))


if __name__ == "__main__":
    main()
