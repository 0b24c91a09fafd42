"""Ogg Vorbis files, judged by what a player will decode from them."""

import subprocess

import numpy as np

from pipeline.errors import ContentError
from sounds.mixing import loudness
from sounds.waves import RATE

FULL_SCALE = 32767
SILENT_DECIBELS = -40
# The encoder would otherwise pick a random serial number, and the bytes would differ from build to build.
ENCODER = ("oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=1", "-")
DECODER = ("oggdec", "--quiet", "--raw", "--output=-", "-")


def _pipe(command, data):
    try:
        return subprocess.run(command, input=data, capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise ContentError(f"{command[0]} failed: {error}") from error


def decode(ogg):
    return np.frombuffer(_pipe(DECODER, ogg), "<i2").reshape(-1, 2).T / FULL_SCALE


def encode(stereo):
    """The file of a sound, which must come out neither silent nor clipped."""
    ogg = _pipe(ENCODER, np.round(np.clip(stereo.T, -1, 1) * FULL_SCALE).astype("<i2").tobytes())
    decoded = decode(ogg)
    if loudness(decoded) < SILENT_DECIBELS:
        raise ContentError("the sound is silent")
    if np.abs(decoded).max() >= 1:
        raise ContentError("the sound is clipped")
    return ogg
