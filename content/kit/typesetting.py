"""Text set in lines as the game's engine sets it on a label, so that the build can tell which words do not fit."""

import functools
import math
import subprocess
from dataclasses import dataclass

from PIL import ImageFont

from kit.typefaces import EAST_ASIAN, LATIN, font_file

# Where a line may end, character for character as the engine has it.
_NEVER_FIRST = "!%),.:;?]}»…、。，．！？：；）」』】》〉”’％・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ"
_NEVER_LAST = "([{«¡¿（「『【《〈“‘"
_WITHOUT_SPACES = (("\u2e80", "\u30ff"), ("\u3400", "\u9fff"), ("\uff00", "\uff9f"))
# The engine's, so that widths are rounded alike.
_MEASURING_SIZE = 256
# Fine enough that no rounding shows in the face's height.
_EXACT_SIZE = 4096


@dataclass(frozen=True)
class Word:
    """A stretch of text that stays on one line, with the spaces after it."""

    text: str
    spaces: int
    ends_paragraph: bool
    width: float


@dataclass(frozen=True)
class Line:
    text: str
    # In ems, without the spaces at its end.
    width: float


def _written_without_spaces(character):
    return any(first <= character <= last for first, last in _WITHOUT_SPACES)


def _may_break_between(before, after):
    if before in _NEVER_LAST or after in _NEVER_FIRST:
        return False
    return _written_without_spaces(before) or _written_without_spaces(after) or (before == "-" and after >= "A")


def _word_goes_on(text, index):
    """French sets a space before some punctuation, which stays with the word before it."""
    if index == len(text) or text[index] == "\n":
        return False
    if text[index] != " ":
        return index == 0 or not _may_break_between(text[index - 1], text[index])
    return index + 1 < len(text) and text[index + 1] in _NEVER_FIRST


def words(text):
    """Cut wherever a line may end: at spaces and line feeds, after hyphens, and between Chinese or Japanese
    characters, but never between a word and its punctuation."""
    found = []
    while text:
        length = 0
        while _word_goes_on(text, length):
            length += 1
        word, rest = text[:length], text[length:].lstrip(" ")
        spaces = len(text) - length - len(rest)
        found.append(Word(word, spaces, rest.startswith("\n"), width(word)))
        text = rest.removeprefix("\n")
    return found


@functools.cache
def _face(family, size=_MEASURING_SIZE):
    return ImageFont.truetype(str(font_file(family)), size, index=0)


@functools.cache
def _characters(family):
    """The code points that the face has glyphs for, from fontconfig's ranges."""
    query = ["fc-query", "--index=0", "--format=%{charset}", str(font_file(family))]
    covered = set()
    for each in subprocess.run(query, capture_output=True, check=True, text=True).stdout.split():
        first, _, last = each.partition("-")
        covered.update(range(int(first, 16), int(last or first, 16) + 1))
    return frozenset(covered)


def _runs(text):
    """Stretches of one face each. Characters that the Latin face lacks come from the East Asian one."""
    run, family = "", None
    for character in text:
        own = LATIN if ord(character) in _characters(LATIN) else EAST_ASIAN
        if run and own != family:
            yield run, family
            run = ""
        run, family = run + character, own
    if run:
        yield run, family


def _run_width(run, family):
    """From the leftmost ink or the pen, whichever is further left, to the rightmost ink or the advance."""
    face = _face(family)
    left, _, right, _ = face.getbbox(run)
    return (max(right, face.getlength(run)) - min(left, 0)) / _MEASURING_SIZE


def width(text):
    """In ems of the label's face."""
    return sum(_run_width(run, family) for run, family in _runs(text))


def line_height():
    """The engine rounds the face's whole height, not its ascent and descent each."""
    ascent, descent = _face(LATIN, _EXACT_SIZE).getmetrics()
    return math.ceil((ascent + descent) * _MEASURING_SIZE / _EXACT_SIZE) / _MEASURING_SIZE


def lines(text, room):
    """The text wrapped at `room` ems. A word that is too wide gets a line of its own."""
    space = width(" ")
    pending = words(text)
    wrapped = []
    while pending:
        count, line_width = 1, pending[0].width
        while count < len(pending) and not pending[count - 1].ends_paragraph:
            longer = line_width + space * pending[count - 1].spaces + pending[count].width
            if longer > room:
                break
            count, line_width = count + 1, longer
        wrapped.append(Line("".join(word.text + " " * word.spaces for word in pending[:count]).rstrip(" "), line_width))
        pending = pending[count:]
    return wrapped


def fits(text, font_size, box, outline=0):
    """Whether the text fits the label's box at its own size, so that the engine need not shrink it."""
    if not text:
        return True
    box_width, box_height = box
    wrapped = lines(text, (box_width - 2 * outline) / font_size)
    widest = max(line.width for line in wrapped) * font_size + 2 * outline
    return widest <= box_width and line_height() * font_size * len(wrapped) <= box_height
