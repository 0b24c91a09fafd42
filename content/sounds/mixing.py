"""Turns scores and mono waves into finished stereo: two rows of samples, left and right."""

import functools
import random

import numpy as np

from sounds.notation import bars, read_line
from sounds.waves import RATE, band_pass, decay, fade, layer, noise, samples

ROOM_SECONDS = 1.4
MUSIC_REVERB = 0.3
EFFECT_REVERB = 0.16
LONGEST_TAIL = 2
STRUM_SECONDS = 0.008
SOFTEST_TOUCH = 0.85
LOUDNESS_WINDOW = 0.2
# Several effects often sound at once over the music, so each leaves room for the others.
HIGHEST_PEAK = 0.7
INAUDIBLE = 0.002


def _reverberate(stereo, amount):
    length = stereo.shape[1] + samples(ROOM_SECONDS)
    room = np.array([decay(noise(350, 5000, ROOM_SECONDS, side), ROOM_SECONDS / 6, attack=0.03) for side in (1, 2)])
    room *= amount / np.linalg.norm(room, axis=1, keepdims=True) / 2
    room[:, 0] = 1
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(stereo, size) * np.fft.rfft(room, size))[:, :length]


def _timed_notes(score):
    """Each note of a score as (player, start, time held, pitch), in seconds."""

    def seconds(bar):
        beat = bar * score.beats_in_bar
        return (beat + score.swing * abs(np.sin(np.pi * beat))) * 60 / score.tempo

    first_bar = 0
    for chords, lines in score.sections:
        for player, line in lines.items():
            for note in read_line(line, chords, player.lowest):
                start, end = seconds(first_bar + note.start), seconds(first_bar + note.start + note.length)
                for string, pitch in enumerate(note.pitches):
                    yield player, start + string * STRUM_SECONDS, round(end - start, 3), pitch
        first_bar += len(bars(chords))


def _length(score):
    return samples(sum(len(bars(section.chords)) for section in score.sections) * score.beats_in_bar * 60 / score.tempo)


@functools.cache
def _play(instrument, pitch, held):
    return instrument(pitch, held)


def _perform(score):
    stereo = np.zeros((2, _length(score) + samples(LONGEST_TAIL)))
    touch = random.Random(0)
    for player, start, held, pitch in _timed_notes(score):
        wave = _play(player.instrument, pitch, held) * player.level * touch.uniform(SOFTEST_TOUCH, 1)
        sides = np.sqrt([1 - player.pan, 1 + player.pan])
        stereo[:, samples(start) : samples(start) + len(wave)] += np.outer(sides, wave)
    return _reverberate(stereo, MUSIC_REVERB)


def _trim(stereo):
    levels = np.abs(stereo).max(axis=0)
    end = np.flatnonzero(levels >= INAUDIBLE * levels.max())[-1]
    return np.array([fade(side[:end], attack=0.0005) for side in stereo])


def loop(score):
    """A score that repeats: what rings on past its last bar sounds under its first."""
    stereo, tail = np.hsplit(_perform(score), [_length(score)])
    stereo[:, : tail.shape[1]] += tail
    return stereo


def once(score):
    return _trim(_perform(score))


def effect(*entries):
    """Mono waves, each given as (start, level, wave), sounded together in the room."""
    wave = layer(*entries)
    return _trim(_reverberate(np.array([wave, wave]), EFFECT_REVERB))


def loudness(stereo):
    """The level of the loudest moment in decibels, leaving out the rumble that the ear hardly counts."""
    window = samples(LOUDNESS_WINDOW)
    padding = (1 << (stereo.shape[1] + window).bit_length()) - stereo.shape[1]
    heard = band_pass(np.pad(stereo, ((0, 0), (0, padding))), 120, RATE)
    energy = np.cumsum((heard**2).mean(axis=0))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window + 1e-12)


def at_loudness(stereo, decibels):
    """The sound at the given loudness, or as near to it as its peak allows."""
    gain = 10 ** ((decibels - loudness(stereo)) / 20)
    return stereo * gain / max(1, gain * np.abs(stereo).max() / HIGHEST_PEAK)
