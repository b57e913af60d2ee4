"""Reads and renders the recipes of the sound effects. docs/sound.md describes the format."""

import math
import random
import re
from array import array
from dataclasses import dataclass, field

import midi
import sox
from sox import BakeError

LOUDNESS_DB = -16.0
SOFT_LOUDNESS_DB = -23.0
LAYER_PEAK_DB = -18.0  # Low enough for many layers to be added.
BED_OVERLAP = 0.25
RING_SECONDS = 1.2


def _envelope(shape, seconds):
    decay = f"fade t 0 {seconds} {seconds * 0.98}"
    return midi.look_up({
        "hit": f"fade t 0.001 {decay} {decay} {decay}",
        "fall": f"fade t 0.004 {decay}",
        "swell": f"fade h {seconds * 0.4} {seconds} {seconds * 0.59}",
        "rise": f"fade t {seconds * 0.88} {seconds} {seconds * 0.1}",
        "hold": f"fade h 0.006 {seconds} 0.015",
        "bed": f"fade q {BED_OVERLAP} {seconds} {BED_OVERLAP}",
    }, shape)


def _tone(shape, seconds, wave, pitch):
    return sox.process(None, f"synth {seconds} {wave} {pitch} gain -12 {_envelope(shape, float(seconds))}")


def _noise(shape, seconds, colour):
    return sox.process(None, f"synth {seconds} {colour}noise gain -12 {_envelope(shape, float(seconds))}")


def _whoosh(shape, seconds, pitch, width):
    """A band of noise whose centre glides."""
    band = f"synth {seconds} whitenoise gain -6 lowpass {width} synth {seconds} sine fmod {pitch}"
    return sox.process(None, f"{band} {_envelope(shape, float(seconds))}")


def _grains(shape, seconds, per_second, pitches, grain_seconds):
    """Scattered pings: the shortest crackle like fire, longer ones rattle like pebbles or tinkle like ice."""
    dice = random.Random(f"{seconds} {per_second} {pitches}")
    low, high = map(float, pitches.split("-"))
    size = sox.frames(float(grain_seconds))
    mix = array("f", [0.0] * sox.frames(float(seconds)))
    for index in range(round(float(seconds) * float(per_second))):
        step = math.tau * low * (high / low) ** dice.random() / sox.RATE
        strength = 0.1 * dice.uniform(0.4, 1) ** 2
        grain = [strength * math.sin(step * at) * (1 - at / size) ** 3 for at in range(size)]
        sox.add(mix, grain, sox.frames((index + dice.random()) / float(per_second)))
    return sox.process(mix, _envelope(shape, float(seconds)))


def _perform(tune, hits, step, seconds):
    abc = f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / step)}\nK:C\n%%MIDI beat 110 110 110 1\n{tune}\n"
    left = midi.render(abc, hits, seconds / step, reverb=False)[::2]
    # The synthesiser starts a little late, and an effect must answer at once.
    return sox.process(left, f"norm -12 silence 1 1s -60d pad 0 {seconds} fade h 0 {seconds} {seconds * 0.35}")


def _play(instrument, step, seconds, *notes):
    program = midi.look_up(midi.INSTRUMENTS, instrument)
    tune = f"%%propagate-accidentals not\n%%MIDI program {program}\n%%MIDI chordattack 0\n{' '.join(notes)}"
    return _perform(tune, [], float(step), float(seconds))


def _drum(step, seconds, *names):
    hits = [(beat, midi.look_up(midi.DRUMS, name), 115) for beat, name in enumerate(names) if name != "."]
    return _perform("z", hits, float(step), float(seconds))


SOURCES = {"tone": _tone, "noise": _noise, "whoosh": _whoosh, "grains": _grains, "play": _play, "drum": _drum}


def _render_layer(line):
    """Returns the index of the layer's first sample, and its samples."""
    source, _, chain = line.partition("|")
    start, gain, kind, *arguments = source.split()
    samples = midi.look_up(SOURCES, kind)(*arguments)
    if "reverb" in chain:
        chain = f"pad 0 {RING_SECONDS} {chain}"
    return sox.frames(float(start)), sox.process(samples, f"{chain} highpass 30 norm {LAYER_PEAK_DB + float(gain)}")


@dataclass
class Effect:
    name: str
    is_soft: bool
    loop_seconds: float
    layers: list = field(default_factory=list)  # Pairs of "file:line" and text.

    folder = "effects"
    channels = 1
    window = 0.1

    @property
    def target(self):
        return SOFT_LOUDNESS_DB if self.is_soft else LOUDNESS_DB

    @property
    def fingerprint(self):
        return repr((self.is_soft, self.loop_seconds, [text for _, text in self.layers]))

    def render(self):
        mix = array("f")
        for place, text in self.layers:
            try:
                start, samples = _render_layer(text)
            except (BakeError, TypeError, ValueError) as error:
                raise BakeError(f"{place}: {error}") from error
            sox.add(mix, samples, start)
        if self.loop_seconds:
            return sox.fold(mix, sox.frames(self.loop_seconds))
        return sox.process(mix, "norm -6 reverse silence 1 1s -52d fade h 0.01 reverse fade h 0.0005 pad 0 0.02")


def read(folder):
    effects = []
    for path in sorted(folder.glob("*.sfx")):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            line = line.partition("#")[0].rstrip()
            if heading := re.fullmatch(r"(\w+):( soft)?(?: loop ([\d.]+))?", line):
                effects.append(Effect(heading[1], bool(heading[2]), float(heading[3] or 0)))
            elif line.startswith(" ") and effects:
                effects[-1].layers.append((f"{path}:{number}", line.strip()))
            elif line:
                raise BakeError(f"{path}:{number}: expected 'Name:' or an indented layer")
    return effects
