"""The notation of the scores.

A line is bars between "|" signs, and a bar is equal steps between blanks. A step is one of:

    C5, F#4, Bb3   a note          C5+E5   notes played together
    -              hold            .       rest
    x              a drum beat     1 3 5 7 8   the root, third, fifth, seventh and octave of the chord

Chords are written in bars too: "C | Am | Dm G7". A line that is shorter than its section's chords repeats.
"""

import re
from dataclasses import dataclass
from typing import Callable, NamedTuple

from pipeline.errors import ContentError

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
DEGREES = ("1", "3", "5", "7", "8")
# A chord without a seventh plays its octave instead.
CHORD_SHAPES = {"": (0, 4, 7, 12, 12), "m": (0, 3, 7, 12, 12), "7": (0, 4, 7, 10, 12), "m7": (0, 3, 7, 10, 12)}
CONCERT_A = 69


@dataclass(frozen=True)
class Player:
    """Pan runs from -1 (left) to 1. The roots of chords are played in the octave that starts at `lowest`."""

    instrument: Callable
    level: float
    pan: float = 0
    lowest: str = "F3"


class Section(NamedTuple):
    chords: str
    lines: dict[Player, str]


class Score(NamedTuple):
    """Swing is the part of a beat by which the half beats come late."""

    tempo: int
    beats_in_bar: int
    sections: tuple[Section, ...]
    swing: float = 0


@dataclass
class Note:
    """Start and length are in bars."""

    start: float
    length: float
    pitches: list[float]


def key_number(note):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ContentError(f'"{note}" is not a note')
    letter, accidental, octave = match.groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


def hertz(note, semitones_up=0):
    return 440 * 2 ** ((key_number(note) + semitones_up - CONCERT_A) / 12)


def bars(line):
    return [bar.split() for bar in line.split("|")]


def _chord_pitch(chord, degree, lowest):
    match = re.fullmatch(r"([A-G][#b]?)(m?7?)", chord)
    if not match:
        raise ContentError(f'"{chord}" is not a chord')
    root, shape = match.groups()
    above_lowest = (key_number(f"{root}0") - key_number(lowest)) % 12
    return hertz(lowest, above_lowest + CHORD_SHAPES[shape][DEGREES.index(degree)])


def _pitch(symbol, chord, lowest):
    if symbol == "x":
        return 0
    return _chord_pitch(chord, symbol, lowest) if symbol in DEGREES else hertz(symbol)


def read_line(line, chords, lowest):
    """The notes of a line, played over the whole of `chords`."""
    pattern, harmony = bars(line), bars(chords)
    steps = len(pattern[0])
    if any(len(bar) != steps for bar in pattern) or len(harmony) % len(pattern):
        raise ContentError(f'the line "{" ".join(pattern[0])} ..." has uneven bars, or does not fit its chords')
    notes = []
    for bar, bar_chords in enumerate(harmony):
        for step, text in enumerate(pattern[bar % len(pattern)]):
            chord = bar_chords[step * len(bar_chords) // steps]
            if text == "-" and notes:
                notes[-1].length += 1 / steps
            elif text != ".":
                pitches = [_pitch(symbol, chord, lowest) for symbol in text.split("+")]
                notes.append(Note(bar + step / steps, 1 / steps, sorted(set(pitches))))
    return notes
