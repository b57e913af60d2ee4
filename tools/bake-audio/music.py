"""Reads and renders the scores of the music. docs/sound.md describes what they add to plain ABC."""

import random
import re
from fractions import Fraction

import midi
import sox
from sox import BakeError

LOUDNESS_DB = -20.0
VERSES = 2
RING_BEATS = 8
# Channel volumes that even out the sound font's instruments. The others play at 100.
VOLUMES = {"marimba": 127, "steeldrum": 127, "celesta": 120, "trumpet": 110, "flute": 92, "ocarina": 88,
           "clarinet": 88}
VELOCITIES = {"X": 108, "x": 82, "o": 54}


def _read_grooves(path):
    """Maps each groove's name to its rows: a drum's key and that drum's bars."""
    grooves, rows = {}, []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.partition("#")[0].rstrip()
        row = re.fullmatch(r" +(\w+) +([Xxo. ]+)", line)
        if heading := re.fullmatch(r"([\w-]+):", line):
            rows = grooves[heading[1]] = []
        elif row and row[1] in midi.DRUMS:
            rows.append((midi.DRUMS[row[1]], row[2].split()))
        elif line:
            raise BakeError(f"{path}:{number}: expected 'name:' or a known drum and its bars")
    return grooves


def _cast(line, verse):
    """Replaces a choice of instruments such as "flute/marimba" by this verse's program number."""
    choice = re.fullmatch(r"%%MIDI (program|chordprog) ([a-z/]+)(.*)", line)
    if not choice:
        return line
    names = choice[2].split("/")
    name = names[verse % len(names)]
    line = f"%%MIDI {choice[1]} {midi.look_up(midi.INSTRUMENTS, name)}{choice[3]}"
    return f"{line}\n%%MIDI control 7 {VOLUMES.get(name, 100)}" if choice[1] == "program" else line


class Track:
    folder = "music"
    channels = 2
    window = 8.0
    target = LOUDNESS_DB

    def __init__(self, path, grooves):
        self.path = path
        self.name = path.stem
        text = path.read_text()
        self.fingerprint = repr((text, grooves))
        parts = re.fullmatch(r"(.*^M:(\d+/\d+)$.*^Q:1/4=(\d+)$.*?^K:.*?\n)(.*)", text, re.MULTILINE | re.DOTALL)
        if not parts:
            raise BakeError(f"{path}: the header needs M:, Q:1/4= and K:, in that order")
        self.head, self.body = parts[1], parts[4].splitlines()
        self.beats_per_bar = float(Fraction(parts[2]) * 4)
        self.bar_grooves = self._count_bars(grooves) * VERSES
        self.beats = len(self.bar_grooves) * self.beats_per_bar
        self.loop_seconds = self.beats * 60 / int(parts[3])

    def _count_bars(self, grooves):
        """The groove of each bar of one verse. All voices must be equally long, or they would drift apart."""
        voices, bars, groove = {}, [], []
        for number, line in enumerate(self.body, self.head.count("\n") + 1):
            if line.startswith("V:"):
                bars = voices.setdefault(line.split()[0], [])
            elif line.startswith("%groove "):
                groove = grooves.get(line.split()[1])
                if groove is None:
                    raise BakeError(f"{self.path}:{number}: there is no such groove")
            elif not line.startswith("%"):
                bars += [groove] * line.count("|")
        if len({len(bars) for bars in voices.values()}) != 1:
            raise BakeError(f"{self.path}: the voices differ in length")
        return voices["V:1"]

    def _drum_hits(self):
        dice = random.Random(self.name)  # A hand never strikes twice alike.
        for bar, groove in enumerate(self.bar_grooves):
            for key, patterns in groove:
                pattern = patterns[bar % len(patterns)]
                for step, mark in enumerate(pattern):
                    if mark in VELOCITIES:
                        beat = (bar + step / len(pattern)) * self.beats_per_bar
                        yield beat, key, VELOCITIES[mark] + dice.randint(-6, 6)

    def render(self):
        try:
            lines = [_cast(line, verse) for verse in range(VERSES) for line in self.body]
            abc = self.head + "\n".join(lines) + "\n"
            samples = midi.render(abc, self._drum_hits(), self.beats + RING_BEATS, reverb=True)
        except BakeError as error:
            raise BakeError(f"{self.path}: {error}") from error
        return sox.fold(samples, sox.frames(self.loop_seconds) * self.channels)


def read(folder):
    grooves = _read_grooves(folder / "grooves.txt")
    return [Track(path, grooves) for path in sorted(folder.glob("*.abc"))]
