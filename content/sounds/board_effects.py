"""The noises of the board and the buttons. Each is layers of (start, level, wave)."""

import numpy as np

from sounds.instruments import bubble, chime, marimba, woodblock, zap
from sounds.mixing import effect
from sounds.notation import hertz
from sounds.rewards import run
from sounds.waves import clock, decay, drone, fade, glide, noise, oscillate, wind, wobble


def _snap(seconds=0.008):
    return decay(noise(1500, 7000, 8 * seconds), seconds, attack=0.0005)


def _boom(pitch, seconds):
    """A falling thump under a rumble, overdriven so that small speakers have something to play."""
    thump = oscillate(pitch * (1 + 3 * np.exp(-clock(seconds) / 0.035)))
    return fade(np.tanh(2.5 * decay(thump + 0.7 * noise(70, 700, seconds), seconds / 6)))


def _goo(start, end, seconds):
    pitches = glide(start, end, seconds) * wobble(17, 0.2, seconds)
    return fade(drone(pitches, (1, 0.5, 0.4, 0.15, 0.1)) * wobble(23, 0.4, seconds), 0.02, seconds / 2)


def button():
    return effect((0, 1, bubble(hertz("G5"), 0.02)), (0, 0.4, woodblock(0, 0)))


def piece_pops():
    return effect((0, 0.3, _snap()), (0, 0.5, bubble(hertz("C4"), 0.05)), *run(bubble, "E5 A5 D6", 0.035, 0.06, 0.8))


def sweeper_fires():
    return effect(
        (0, 0.4, _snap()),
        (0, 0.55, zap(hertz("G6"), 0.3)),
        (0, 1, fade(wind(700, 6000, 0.45, width=900), 0.04, 0.36)),
        *run(bubble, "C5 E5 G5 C6 E6", 0.05, 0.03, 0.35, start=0.06),
    )


def area_bomb_bursts():
    return effect(
        (0, 1, _boom(75, 0.55)),
        (0, 0.4, _snap(0.03)),
        *run(bubble, "G5 D5 C6 E5 A5", 0.045, 0.04, 0.3, start=0.07),
    )


def timed_bomb_explodes():
    return effect(
        (0, 1, _boom(48, 1.3)),
        (0.11, 0.5, _boom(62, 0.8)),
        (0, 0.5, _snap(0.05)),
        (0.02, 0.4, decay(wind(2500, 300, 1.1, width=1200), 0.3)),
    )


def special_forms():
    rise = fade(oscillate(glide(hertz("G4"), hertz("G5"), 0.14)), 0.02, 0.05)
    return effect((0, 0.6, rise), *run(chime, "G5 D6 G6", 0.05, 0.05, 0.7, start=0.06))


def colour_bomb_charges():
    hum = drone(glide(hertz("C4"), hertz("C6"), 0.8), (1, 0.3, 0.15)) * wobble(18, 0.5, 0.8)
    return effect(
        (0, 0.45, fade(hum, 0.12, 0.2)),
        (0, 0.25, fade(wind(900, 7000, 0.85), 0.6, 0.2)),
        *run(chime, "C5 E5 G5 A5 C6 D6 E6 G6 A6 C7", 0.07, 0.02, 0.35),
    )


def beams_fly():
    return effect(*run(zap, "C7 G6 E7 A6 G7", 0.065, 0.2, 0.7), (0, 0.3, fade(wind(6000, 1500, 0.55), 0.03, 0.4)))


def goo_splats():
    return effect(
        (0, 0.9, decay(wind(2400, 350, 0.22, width=700), 0.06)),
        (0, 0.7, _goo(420, 130, 0.24)),
        *run(bubble, "A4 E5", 0.07, 0.04, 0.6, start=0.12),
    )


def goo_spreads():
    return effect((0, 0.6, _goo(110, 270, 0.55)), *run(bubble, "D4 A3 F4 C4 Ab4", 0.095, 0.07, 0.8, start=0.04))


def arrow_flies():
    return effect(
        (0, 0.3, _snap()),
        (0, 0.8, decay(drone(hertz("F3") * wobble(28, 0.06, 0.35), (1, 0.7, 0.5, 0.3, 0.2)), 0.08)),
        (0.03, 0.7, fade(wind(4500, 1100, 0.42), 0.09, 0.28)),
        *run(chime, "C6 F6 A6", 0.05, 0.1, 0.3, start=0.3),
    )


def goal_met():
    return effect(*run(marimba, "G5 C6", 0.1, 0.1, 0.8), *run(chime, "E6 G6", 0.01, 0.25, 0.4, start=0.1))


def gems_clink():
    return effect((0, 0.2, _snap()), *run(chime, "A6 E7 C7 G7 E7", 0.045, 0.02), (0, 0.5, chime(hertz("A5"), 0.05)))
