"""Runs SoX and the other sound programs, and measures and shapes samples."""

import math
import subprocess
from array import array

RATE = 44100
CEILING_DB = -2.0  # Leaves room for the overshoot of lossy coding.
MAX_LIMITING_DB = 7.0


class BakeError(Exception):
    """A fault in a source, or a program that failed."""


def run(*command, data=None):
    words = [str(word) for word in command]
    try:
        done = subprocess.run(words, input=data, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise BakeError(f"{words[0]} is not installed") from error
    if done.returncode != 0:
        raise BakeError(f"{' '.join(words)}\n{done.stderr.decode()}")
    return done


def raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def process(samples, effects, channels=1):
    """Puts samples through a chain of SoX effects. Without samples the chain must begin with `synth`."""
    source = ["-r", RATE, "-n"] if samples is None else [*raw(channels), "-"]
    data = None if samples is None else samples.tobytes()
    return array("f", run("sox", "-R", *source, *raw(channels), "-", *effects.split(), data=data).stdout)


def decode(path):
    return array("f", run("sox", path, "-t", "f32", "-").stdout)


def encode(samples, channels, path):
    run("sox", "-R", *raw(channels), "-", "-C", 4, path, data=samples.tobytes())


def frames(seconds):
    return round(seconds * RATE)


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def rms(samples):
    return math.hypot(*samples) / math.sqrt(len(samples))


def peak(samples):
    return decibels(max(max(samples), -min(samples)))


def loudness(samples, channels, window):
    """The level in dB of the loudest `window` seconds, without the deep bass that the ear hardly counts."""
    heard = process(samples, "gain -6 highpass -1 200", channels)
    block = frames(0.02) * channels
    energies = [math.hypot(*heard[at:at + block]) ** 2 for at in range(0, len(heard), block)]
    count = round(window / 0.02)
    loudest = max(sum(energies[at:at + count]) for at in range(max(1, len(energies) - count + 1)))
    return decibels(math.sqrt(loudest / (count * block))) + 6


def level(samples, channels, window, target):
    """Brings the loudness to `target`, rounding off the peaks that would pass the ceiling."""
    gain = min(target - loudness(samples, channels, window), CEILING_DB + MAX_LIMITING_DB - peak(samples))
    if peak(samples) + gain <= CEILING_DB:
        return process(samples, f"gain {gain}", channels)
    ceiling = 10 ** (CEILING_DB / 20)
    drive = 10 ** (gain / 20) / ceiling
    return array("f", [ceiling * math.tanh(sample * drive) for sample in samples])


def add(mix, samples, start):
    """Adds samples into the mix from index `start`, lengthening it as needed."""
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = array("f", map(float.__add__, mix[start:end], samples))


def fold(samples, length):
    """Makes a loop of `length` samples: whatever rings on past the end sounds over the start."""
    loop = samples[:length]
    loop.extend([0.0] * (length - len(loop)))
    for at in range(length, len(samples), length):
        add(loop, samples[at:at + length], 0)
    return loop
