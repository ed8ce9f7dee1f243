#!/usr/bin/env python3
"""Writes the short sound effects of the samples as 16-bit mono WAV files (standard library only)."""
import math
import struct
import wave

RATE = 22050


def write(name, samples):
    with wave.open(name, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 30000)) for s in samples))


def blip(seconds, start_hz, end_hz):
    n = int(RATE * seconds)
    phase = 0.0
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (start_hz + (end_hz - start_hz) * t) / RATE
        yield math.sin(phase) * (1 - t) * 0.6


def hum(seconds, hz):
    n = int(RATE * seconds)
    for i in range(n):
        yield 0.25 * math.sin(2 * math.pi * hz * i / RATE) + 0.1 * math.sin(2 * math.pi * hz * 1.5 * i / RATE)


def rush(seconds):
    """A waterfall's steady rush: seeded noise, smoothed, looping without a click (fades at both ends)."""
    import random
    rng = random.Random(7)
    n = int(RATE * seconds)
    low = 0.0
    for i in range(n):
        low += (rng.uniform(-1, 1) - low) * 0.15
        edge = min(1.0, i / 400.0, (n - i) / 400.0)
        yield low * 0.5 * edge


write("pickup.wav", blip(0.12, 880, 1760))
write("hit.wav", blip(0.15, 300, 120))
write("step.wav", blip(0.05, 180, 90))
write("hum.wav", hum(1.0, 110))
write("waterfall.wav", rush(2.0))
