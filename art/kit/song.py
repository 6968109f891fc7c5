"""Arranges a piece of music as ABC, plays each part through FluidSynth and mixes the parts.

A piece is a list of sections in 4/4, each a string of chords, one a bar. A part gives one entry a
section; an empty entry, or none, is a rest. A part's level is measured and set in decibels against
the lead's, so the balance does not depend on how loud the sound font's instruments happen to be.
"""
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from kit import audio

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOOP_LEVEL, STING_LEVEL = -21, -17
NOTE_NAMES = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()
DRUM_KEYS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low_tom": 43, "open": 46,
             "tom": 47, "crash": 49, "ride": 51, "tambourine": 54, "bongo": 61, "conga": 64,
             "shaker": 70, "block": 76, "triangle": 81, "sleigh": 83}


def _note(key):
    name, octave = NOTE_NAMES[key % 12], key // 12 - 5
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


@dataclass
class Part:
    program: int  # General MIDI, counted from 0
    level: float
    sections: list
    pan: float = 0
    room: float = 0.25
    channel = 1

    def voices(self, chords):
        """The whole piece as one line of ABC for each voice."""
        entries = self.sections + [""] * (len(chords) - len(self.sections))
        return self.write([(entry, bars.split()) for entry, bars in zip(entries, chords)])


@dataclass
class Tune(Part):
    """Sections are ABC in quavers, in the piece's key."""
    transpose: int = 0

    def write(self, sections):
        for entry, bars in sections:
            if entry and entry.count("|") + 1 != len(bars):
                raise ValueError(f"not {len(bars)} bars: {entry}")
        notes = "|".join(entry or "|".join(["z8"] * len(bars)) for entry, bars in sections)
        return [f"%%MIDI transpose {self.transpose}\n{notes}"]


@dataclass
class Riff(Part):
    """Sections are one bar of even steps that follows the chords.

    1 3 5 8 are degrees of the chord, t its tenth, v the fifth below, C the triad, P a power chord;
    "-" holds and "." rests. Roots and triads lie in the octave above the MIDI key `low`.
    """
    low: int = 52

    def write(self, sections):
        return ["|".join(self._bar(entry or ".", chord)
                         for entry, bars in sections for chord in bars)]

    def _bar(self, pattern, chord):
        letter, accidental, minor = re.fullmatch(r"([A-G])([#b]?)(m?)", chord).groups()
        root = NOTE_NAMES.index("=" + letter) + {"#": 1, "b": -1, "": 0}[accidental]
        root, third = (root - self.low) % 12, 3 if minor else 4
        steps = {"1": [0], "3": [third], "5": [7], "8": [12], "t": [12 + third], "v": [-5],
                 "P": [0, 7, 12], "C": [(root + step) % 12 - root for step in (0, third, 7)]}
        notes = []
        for held in re.findall(r"[^-]-*", pattern):
            keys = [_note(self.low + root + step) for step in steps.get(held[0], [])]
            length = f"{16 * len(held) // len(pattern)}/2"
            notes.append(f"[{length.join(keys)}{length}]" if keys else "z" + length)
        return " ".join(notes)


@dataclass
class Drums(Part):
    """Sections map drums to a bar of even steps: x is a hit, o a soft one.

    A drum with the suffix "_first" or "_last" plays only in that bar of the section.
    """
    room: float = 0.12
    channel = 10

    def write(self, sections):
        names = sorted({name for entry, _ in sections for name in entry})
        return ["|".join(self._bar(name, dict(entry).get(name, "."), index, len(bars))
                         for entry, bars in sections for index in range(len(bars)))
                for name in names]

    @staticmethod
    def _bar(name, pattern, index, count):
        drum, only = re.fullmatch(r"(.+?)(_first|_last)?", name).groups()
        if only and index != (0 if only == "_first" else count - 1):
            return "z8"
        note = _note(DRUM_KEYS[drum])
        hits = {"x": "!f!" + note, "o": "!mp!" + note, ".": "z"}
        return " ".join(f"{hits[step]}{16 // len(pattern)}/2" for step in pattern)


def _play(part, tempo, key, chords):
    abc = f"X:1\nT:Part\nM:4/4\nL:1/8\nQ:1/4={tempo}\nK:{key}\n"
    for number, voice in enumerate(part.voices(chords), 1):
        abc += (f"V:{number}\n%%MIDI channel {part.channel}\n%%MIDI program {part.program}\n"
                f"%%MIDI chordattack 0\n{voice}|z8|\n".replace("|", "|\n"))
    with tempfile.TemporaryDirectory() as folder:
        score, midi, raw = (Path(folder) / name for name in ("part.abc", "part.mid", "part.raw"))
        score.write_text(re.sub(r"\n\s*\n", "\n", abc))
        log = subprocess.run(["abc2midi", score, "-o", midi], capture_output=True, text=True).stdout
        if "Error" in log or "Warning" in log:
            raise ValueError(f"{part}\n{log}")
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(audio.RATE), "-T", "raw",
                        "-O", "float", "-o", "synth.dynamic-sample-loading=1",
                        "-o", "synth.default-soundfont=", "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)


def song(name, tempo, key, chords, parts, hall=1.4, sting=None):
    """Saves a seamless loop or, given its length in seconds as `sting`, a piece that ends."""
    seconds = len(" ".join(chords).split()) * 240 / tempo
    length = audio.samples(seconds + 4)
    dry, send = np.zeros((2, length, 2))
    for part in parts:
        stem = audio.padded(_play(part, tempo, key, chords)[:length], length)
        stem *= audio.gain(part.level - audio.loudness(stem.mean(axis=1), 75))
        stem *= np.sqrt([1 - part.pan, 1 + part.pan])
        dry += stem
        send += stem * part.room
    whole = audio.reverb(send, hall, 1)
    whole[:length] += dry - send
    if sting:
        fade = np.minimum(audio.times(sting)[::-1] / 0.8, 1)
        audio.save(name, whole[:len(fade)] * fade[:, None], STING_LEVEL)
    else:
        audio.save(name, audio.wrapped(whole, seconds), LOOP_LEVEL, loop=True)
