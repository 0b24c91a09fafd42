"""The raw material of every sound. A wave is an array of samples; times are in seconds and pitches in hertz."""

import random

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 12000


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def oscillate(pitches):
    """A sine that follows a pitch given for each sample."""
    return np.sin(2 * np.pi * np.cumsum(pitches) / RATE)


def glide(start, end, seconds):
    """Pitches that pass evenly through the octaves from `start` to `end`."""
    return np.geomspace(start, end, samples(seconds))


def wobble(rate, depth, seconds):
    """A factor that swings around one, for vibrato and tremolo."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def ring(pitch, partials, seconds):
    """A struck or plucked body. Each partial is (multiple of the pitch, level, seconds to fall to a third)."""
    time = clock(seconds)
    return sum(
        level * np.sin(2 * np.pi * pitch * multiple * time) * np.exp(-time / life)
        for multiple, level, life in partials
        if pitch * multiple < HIGHEST_PARTIAL
    )


def drone(pitches, levels):
    """A sustained tone whose harmonics have the given levels."""
    return sum(level * oscillate(pitches * harmonic) for harmonic, level in enumerate(levels, 1))


def fade(wave, attack=0.002, release=0.02):
    """Eases both ends of a wave to silence, so that neither clicks."""
    time = np.arange(len(wave)) / RATE
    ramps = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return wave * np.sin(ramps * np.pi / 2) ** 2


def decay(wave, life, attack=0.002):
    return fade(wave * np.exp(-np.arange(len(wave)) / (life * RATE)), attack)


def band_pass(wave, low, high):
    """Keeps what lies between two pitches. The wave is treated as a loop."""
    pitches = np.maximum(np.fft.rfftfreq(wave.shape[-1], 1 / RATE), 1)
    response = 1 / np.sqrt((1 + (low / pitches) ** 4) * (1 + (pitches / high) ** 6))
    return np.fft.irfft(np.fft.rfft(wave) * response, wave.shape[-1])


def noise(low, high, seconds, seed=0):
    """Noise between two pitches, about as strong as a sine."""
    source = random.Random(seed)
    wave = band_pass(np.array([source.random() - 0.5 for _ in range(samples(seconds))]), low, high)
    return wave * 0.5 / wave.std()


def wind(start, end, seconds, width=600):
    """A band of noise whose centre glides from one pitch to another."""
    return noise(20, width, seconds) * oscillate(glide(start, end, seconds))


def layer(*entries):
    """The sum of mono waves, each given as (start, level, wave)."""
    result = np.zeros(max(samples(start) + len(wave) for start, _, wave in entries))
    for start, level, wave in entries:
        result[samples(start) : samples(start) + len(wave)] += level * wave
    return result
