"""Turns ABC notation and drum hits into sound, through abc2midi and FluidSynth."""

import re
import struct
import tempfile
from array import array
from pathlib import Path

from sox import RATE, BakeError, run

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_BEAT = 480  # As abc2midi writes them.
DRUM_NOTE_ON = 0x99

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14,
    "dulcimer": 15, "guitar": 24, "bass": 32, "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "choir": 52, "voices": 53, "trumpet": 56, "trombone": 57, "tuba": 58, "mutedtrumpet": 59,
    "horn": 60, "brass": 61, "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "recorder": 74,
    "panflute": 75, "bottle": 76, "shakuhachi": 77, "ocarina": 79, "koto": 107, "kalimba": 108, "agogo": 113,
    "steeldrum": 114, "woodblock": 115, "taiko": 116, "tom": 117,
}

# General MIDI percussion keys.
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "floortom": 41, "lowtom": 45, "hightom": 48, "crash": 49,
    "china": 52, "tambourine": 54, "splash": 55, "cowbell": 56, "vibraslap": 58, "bongo": 60, "lowbongo": 61,
    "slap": 62, "conga": 63, "tumba": 64, "agogo": 67, "lowagogo": 68, "cabasa": 69, "maracas": 70, "guiro": 74,
    "claves": 75, "block": 76, "lowblock": 77, "triangle": 81, "shaker": 82, "jingle": 83, "belltree": 84,
    "castanets": 85, "surdo": 87,
}


def look_up(table, name):
    if name not in table:
        raise BakeError(f"'{name}' is not one of: {', '.join(table)}")
    return table[name]


def _delta(ticks):
    encoded = [ticks & 0x7F]
    while ticks := ticks >> 7:
        encoded.insert(0, ticks & 0x7F | 0x80)
    return bytes(encoded)


def _with_drums(song, hits, beats):
    """Adds a track of (beat, key, velocity) hits. It lasts `beats`, which makes the synthesiser run that long."""
    track, now = b"", 0
    for beat, key, velocity in [*sorted(hits), (beats, 0, 0)]:
        tick = round(beat * TICKS_PER_BEAT)
        track += _delta(tick - now) + bytes([DRUM_NOTE_ON, key, velocity])
        now = tick
    track += b"\x00\xff\x2f\x00"
    (count,) = struct.unpack(">H", song[10:12])
    return song[:8] + struct.pack(">HH", 1, count + 1) + song[12:] + b"MTrk" + struct.pack(">I", len(track)) + track


def render(abc, hits, beats, reverb):
    """Interleaved stereo samples of at least `beats` beats. Whatever abc2midi complains of is an error."""
    with tempfile.TemporaryDirectory() as folder:
        score, song, sound = (Path(folder) / name for name in ("score.abc", "song.mid", "sound.raw"))
        score.write_text(abc)
        report = run("abc2midi", score, "-o", song).stdout.decode()
        if complaints := re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE):
            raise BakeError("\n".join(complaints))
        song.write_bytes(_with_drums(song.read_bytes(), hits, beats))
        run("fluidsynth", "-niq", "-r", RATE, "-g", 0.3, "-C", 0, "-R", int(reverb), "-T", "raw", "-O", "float",
            "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-o", "synth.default-soundfont=",
            "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.6", "-F", sound, SOUND_FONT, song)
        return array("f", sound.read_bytes())
