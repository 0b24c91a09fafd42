"""The open typefaces that the game is set in, as installed by their packages: one Latin face, and for each language
whose letters it lacks a face drawn for that language, of the same black weight."""

import functools
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

from PIL import ImageFont

from pipeline.errors import ContentError
from pipeline.languages import FOLDER, load_strings


@dataclass(frozen=True)
class Typeface:
    family: str
    style: str = "Black"
    # As SVG asks for the style.
    weight: int = 900


@dataclass(frozen=True)
class FontFile:
    path: Path
    # Of the face within a collection.
    index: int


LATIN = Typeface("Roboto")
OWN_FACES = {
    "ja": Typeface("Noto Sans CJK JP"),
    "ko": Typeface("Noto Sans CJK KR"),
    "zh": Typeface("Noto Sans CJK SC"),
}
# Those whose own face also sets the marks of the punctuation block that the Latin face has, such as their ellipsis,
# which lies mid-height; Korean writes them as Latin does.
OWN_PUNCTUATION = ("ja", "zh")
# The engine looks for the faces here.
LATIN_PATH = "fonts/ariblk.ttf"
_MEASURING_SIZE = 100
_FIRST_EAST_ASIAN = "\u2e80"


@functools.cache
def font_file(face):
    listed = subprocess.run(["fc-list", "--format=%{index} %{file}\n", f"{face.family}:style={face.style}"],
                            capture_output=True, check=True)
    if not listed.stdout:
        raise ContentError(f"the font {face.family} {face.style} is not installed")
    index, path = min(line.split(" ", 1) for line in listed.stdout.decode().splitlines())
    return FontFile(Path(path), int(index))


def own_face_path(language):
    return f"fonts/{language}.otf"


def face_for(text, language):
    """The face of a picture's words: the language's own where they have a letter that the Latin face lacks."""
    return OWN_FACES[language] if language in OWN_FACES and max(text, default="") >= _FIRST_EAST_ASIAN else LATIN


@functools.cache
def _measuring_font(face):
    file = font_file(face)
    return ImageFont.truetype(str(file.path), _MEASURING_SIZE, index=file.index)


def text_width(text, size, language=None):
    return _measuring_font(face_for(text, language)).getlength(text) * size / _MEASURING_SIZE


def ink_box(text, size, language=None):
    """(left, top, right, bottom) of what the letters cover, from the start of their baseline, y pointing down."""
    box = _measuring_font(face_for(text, language)).getbbox(text, anchor="ls")
    return tuple(each * size / _MEASURING_SIZE for each in box)


def own_face_subset(language):
    """The language's face with only the glyphs of the characters that its strings hold, which are all that the
    engine can ask of it: what the code writes beside them is figures and signs, which the Latin face has."""
    file = font_file(OWN_FACES[language])
    characters = sorted({each for text in load_strings(language).values() for each in text if each >= " "})
    with tempfile.TemporaryDirectory() as folder:
        subset = Path(folder) / "subset.otf"
        made = subprocess.run(
            ["hb-subset", f"--face-index={file.index}", "--text=" + "".join(characters), "--name-IDs=*",
             f"--output-file={subset}", str(file.path)],
            capture_output=True, check=False)
        if made.returncode != 0:
            raise ContentError(f"hb-subset cannot cut {file.path}: {made.stderr.decode().strip()}")
        return subset.read_bytes()


def declare(catalog):
    catalog.file(LATIN_PATH, font_file(LATIN).path.read_bytes())
    for language, face in OWN_FACES.items():
        catalog.computed(own_face_path(language), own_face_subset, language,
                         sources=[font_file(face).path, FOLDER / f"{language}.toml"])
