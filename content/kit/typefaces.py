"""The two open typefaces that the game is set in, as installed by their packages."""

import functools
import subprocess
from pathlib import Path

from PIL import ImageFont

from pipeline.errors import ContentError

LATIN = "Roboto Black"
EAST_ASIAN = "WenQuanYi Micro Hei"
_MEASURING_SIZE = 100
_FIRST_EAST_ASIAN = "\u2e80"


@functools.cache
def font_file(family):
    listed = subprocess.run(["fc-list", "--format=%{file}\n", f"{family}:slant=0"], capture_output=True, check=True)
    if not listed.stdout:
        raise ContentError(f"the font {family} is not installed")
    return Path(min(listed.stdout.decode().splitlines()))


def family_for(text):
    return EAST_ASIAN if max(text, default="") >= _FIRST_EAST_ASIAN else LATIN


@functools.cache
def _measuring_font(family):
    return ImageFont.truetype(str(font_file(family)), _MEASURING_SIZE)


def text_width(text, size):
    return _measuring_font(family_for(text)).getlength(text) * size / _MEASURING_SIZE


def declare(catalog):
    catalog.file("fonts/ariblk.ttf", font_file(LATIN).read_bytes())
    catalog.file("fonts/fallback.ttc", font_file(EAST_ASIAN).read_bytes())
