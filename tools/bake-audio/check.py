"""Measures the baked sounds: none is missing, silent, late or clipping, levels are even, and loops have no seam."""

import argparse
import re
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import sox
from bake import baked_path, read_sounds

ENUMS = {"effects": "SFXType", "music": "BGMType"}
LEVEL_TOLERANCE_DB = 3.0
MAX_PEAK_DB = -0.1
MAX_EFFECT_SECONDS = 5.0
QUIET_DB = -45.0


def _loop_faults(sound, samples):
    if abs(len(samples) - sox.frames(sound.loop_seconds)) > 1:
        yield f"lasts {len(samples) / sox.RATE:.3f} s instead of {sound.loop_seconds:.3f} s"
    reach = sox.frames(0.02)
    before, after = samples[-reach:], samples[:reach]
    steepest = max(abs(b - a) for side in (before, after) for a, b in zip(side, side[1:]))
    if abs(after[0] - before[-1]) > max(1.5 * steepest, 0.01):
        yield "clicks where it loops"
    reach = sox.frames(0.2)
    if min(sox.rms(samples[-reach:]), sox.rms(samples[:reach])) < sox.rms(samples[::7]) / 8:
        yield "has a gap where it loops"


def _one_shot_faults(samples):
    if len(samples) > sox.frames(MAX_EFFECT_SECONDS):
        yield "is too long"
    if sox.peak(samples[:sox.frames(0.08)]) < QUIET_DB:
        yield "starts late"
    if sox.peak(samples[-sox.frames(0.005):]) > QUIET_DB:
        yield "is cut off"


def _faults(sound, path):
    if not path.exists():
        return ["is not baked"]
    samples = sox.decode(path)
    faults = []
    loudness = sox.loudness(samples, sound.channels, sound.window)
    if abs(loudness - sound.target) > LEVEL_TOLERANCE_DB:
        faults.append(f"is at {loudness:.1f} dB instead of {sound.target} dB")
    if sox.peak(samples) > MAX_PEAK_DB:
        faults.append("clips")
    for channel in range(sound.channels):
        mono = samples[channel::sound.channels]
        faults += _loop_faults(sound, mono) if sound.loop_seconds else _one_shot_faults(mono)
    return faults


def _list_faults(sounds, header):
    for folder, enum in ENUMS.items():
        wanted = re.findall(r"\w+", re.search(rf"enum class {enum} {{(.*?)}}", header, re.DOTALL)[1])
        found = [sound.name for sound in sounds if sound.folder == folder]
        yield from (f"{name} has {found.count(name)} sources" for name in wanted if found.count(name) != 1)
        yield from (f"{name} is not in {enum}" for name in found if name not in wanted)
    first = {}
    for sound in sounds:
        if first.setdefault(sound.fingerprint, sound) is not sound:
            yield f"{sound.name} is a copy of {first[sound.fingerprint].name}"
        if sound.name.endswith("Loop") and not sound.loop_seconds:
            yield f"{sound.name} is not made as a loop"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("sources", "output", "header"):
        parser.add_argument(name, type=Path)
    arguments = parser.parse_args()
    sounds = read_sounds(arguments.sources)
    faults = list(_list_faults(sounds, arguments.header.read_text()))
    with ProcessPoolExecutor() as pool:
        results = pool.map(_faults, sounds, [baked_path(arguments.output, sound) for sound in sounds])
        faults += [f"{sound.name} {fault}" for sound, found in zip(sounds, results) for fault in found]
    print(*faults, f"{len(sounds)} sounds, {len(faults)} faults", sep="\n")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
