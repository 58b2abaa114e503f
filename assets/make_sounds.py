#!/usr/bin/env python3
"""Writes the game's short sounds as 16-bit mono WAV files next to this script.

Each sound is a few soft sine notes with a gentle attack and fade, kept quiet and under half a second:
    python3 assets/make_sounds.py
"""
import math
import os
import struct
import wave

RATE = 22050
VOLUME = 0.35  # of full scale: friendly, never startling

# name -> notes as (frequency in Hz, start in s, length in s)
SOUNDS = {
    # Two rising notes, a bright "ding-ding".
    "sound-right.wav": [(784.0, 0.00, 0.12), (1046.5, 0.10, 0.20)],
    # Two low falling notes, a soft "uh-oh".
    "sound-wrong.wav": [(392.0, 0.00, 0.16), (311.1, 0.15, 0.22)],
    # Three quick high notes, a sparkle.
    "sound-star.wav": [(1318.5, 0.00, 0.08), (1568.0, 0.07, 0.08), (2093.0, 0.14, 0.18)],
    # A little rising chord to close the exercise.
    "sound-end.wav": [(523.3, 0.00, 0.14), (659.3, 0.12, 0.14), (784.0, 0.24, 0.22)],
}


def envelope(t, length):
    attack = 0.01
    if t < attack:
        return t / attack
    return math.exp(-5.0 * (t - attack) / length)


def render(notes):
    end = max(start + length for _, start, length in notes)
    frames = int(end * RATE) + 1
    samples = [0.0] * frames
    for freq, start, length in notes:
        first = int(start * RATE)
        for i in range(int(length * RATE)):
            t = i / RATE
            # A touch of the octave above makes the tone rounder than a bare sine.
            tone = math.sin(2 * math.pi * freq * t) + 0.2 * math.sin(4 * math.pi * freq * t)
            samples[first + i] += tone * envelope(t, length) / 1.2
    peak = max(1e-9, max(abs(s) for s in samples))
    return [s / peak * VOLUME for s in samples]


def write(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, notes in SOUNDS.items():
        write(os.path.join(here, name), render(notes))


if __name__ == "__main__":
    main()
