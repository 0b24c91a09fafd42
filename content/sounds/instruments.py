"""The band. An instrument turns a pitch and the time for which it is held into a wave."""

import numpy as np

from sounds.waves import clock, decay, drone, fade, glide, layer, noise, oscillate, ring, wobble


def music_box(pitch, held):
    partials = ((1, 1, 0.5), (2, 0.2, 0.3), (3, 0.06, 0.15), (6.27, 0.1, 0.04))
    return fade(ring(pitch, partials, held + 0.7), release=0.6)


def chime(pitch, held):
    """A small bell; its two close fundamentals make it shimmer."""
    partials = ((1, 0.8, 0.22), (1.004, 0.3, 0.3), (2.76, 0.22, 0.08), (5.4, 0.08, 0.03))
    return fade(ring(pitch, partials, held + 0.4), 0.001, 0.35)


def marimba(pitch, held):
    partials = ((1, 1, 0.24), (2, 0.08, 0.12), (4, 0.35, 0.05), (9.2, 0.08, 0.014))
    return fade(ring(pitch, partials, held + 0.3), release=0.25)


def pluck(pitch, held):
    """A nylon string, plucked a fifth of the way along. The higher a harmonic, the sooner it dies."""
    partials = [(n, np.sin(n * np.pi / 5) / n**1.3, 0.45 / n**0.8) for n in range(1, 14)]
    return fade(ring(pitch, partials, held + 0.14), 0.003, 0.14)


def bass(pitch, held):
    """Rich enough in harmonics to carry on a phone's speaker."""
    partials = ((1, 1, 0.6), (2, 0.55, 0.35), (3, 0.28, 0.2), (4, 0.14, 0.12), (5, 0.06, 0.08))
    return fade(ring(pitch, partials, held + 0.05), 0.008, 0.08)


def flute(pitch, held):
    seconds = held + 0.06
    vibrato = wobble(5.2, 0.005 * np.minimum(clock(seconds) / 0.5, 1), seconds)
    tone = drone(pitch * vibrato, (1, 0.28, 0.12, 0.03)) + 0.025 * noise(pitch, 4 * pitch, seconds)
    return fade(decay(tone, 2.2), 0.04, 0.1)


def horn(pitch, held):
    """A toy trumpet, which scoops up to its note."""
    seconds = held + 0.06
    scoop = 1 - 0.03 * np.exp(-clock(seconds) / 0.02)
    tone = drone(pitch * scoop * wobble(5.5, 0.003, seconds), (0.7, 0.5, 0.34, 0.2, 0.11, 0.06, 0.03))
    return fade(decay(tone, 0.9), 0.02, 0.09)


def pad(pitch, held):
    seconds = held + 0.35
    voices = [drone(pitch * wobble(rate, 0.003, seconds), (0.4, 0.14, 0.07, 0.03)) for rate in (0.7, 1.1, 4.3)]
    return fade(sum(voices), 0.3, 0.45)


def kick(_pitch, _held):
    return decay(oscillate(50 + 110 * np.exp(-clock(0.22) / 0.025)), 0.07)


def shaker(_pitch, _held):
    return decay(noise(5000, 10000, 0.1), 0.022, attack=0.012)


def woodblock(_pitch, _held):
    body = fade(ring(880, ((1, 1, 0.02), (1.58, 0.4, 0.012)), 0.1), 0.001)
    return layer((0, 1, body), (0, 0.5, decay(noise(1200, 4000, 0.06), 0.012)))


def cymbal(_pitch, _held):
    return decay(noise(4500, 11000, 1.4), 0.3, attack=0.008)


def bubble(pitch, held):
    """A drop of syrup, which swoops up to its pitch as it bursts."""
    seconds = held + 0.05
    return decay(drone(pitch * (1 - 0.55 * np.exp(-clock(seconds) / 0.014)), (1, 0.12)), seconds / 4)


def zap(pitch, held):
    """A beam, which dives two octaves from its pitch."""
    return decay(drone(glide(pitch, pitch / 4, held) * wobble(45, 0.03, held), (1, 0.3, 0.1)), held / 2.5)
