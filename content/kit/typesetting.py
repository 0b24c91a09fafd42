"""Text set in lines as the game's engine sets it on a label, so that the build can tell which words do not fit. The
words are measured by the library that the engine measures them with, at the engine's size and settings, so that the
lines end where the engine ends them however close a word comes to the edge of its box."""

import ctypes
import ctypes.util
import functools
import re
from dataclasses import dataclass
from pathlib import Path

from kit.typefaces import LATIN, OWN_FACES, OWN_PUNCTUATION, font_file
from pipeline.errors import ContentError

# Where a line may end, character for character as the engine has it.
_NEVER_FIRST = "!%),.:;?]}»…、。，．！？：；）」』】》〉”’％・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ"
_NEVER_LAST = "([{«¡¿（「『【《〈“‘"
_WITHOUT_SPACES = (("\u2e80", "\u30ff"), ("\u3400", "\u9fff"), ("\uff00", "\uff9f"))
# Dashes, quotation marks, the ellipsis and their like, which some languages set in their own face.
_GENERAL_PUNCTUATION = ("\u2010", "\u205e")
# The engine's table of the words that stay with the next.
_BOUND_WORDS = Path(__file__).resolve().parents[2] / "src" / "engine" / "text" / "BoundWords.def"
# The engine's, so that widths are rounded alike.
_MEASURING_SIZE = 256
_HINTING_NONE = 3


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


def written_without_spaces(character):
    return any(first <= character <= last for first, last in _WITHOUT_SPACES)


def _may_break_between(before, after):
    if before in _NEVER_LAST or after in _NEVER_FIRST:
        return False
    return written_without_spaces(before) or written_without_spaces(after) or (before == "-" and after >= "A")


@functools.cache
def bound_words():
    """{language: the words that never end a line in it}, as the engine's table lists them."""
    table = {}
    for language, words in re.findall(r'^BOUND_WORDS\(\w+, "(\w+)", "([^"]*)"\)', _BOUND_WORDS.read_text("utf-8"),
                                      re.MULTILINE):
        table.setdefault(language, set()).update(words.split())
    return table


def _is_bound(word, language):
    """Whatever opening marks stand before it. Of words that no-break spaces join, the last is the one that would end
    the line. The table's words are in small letters."""
    return word.rsplit("\u00a0", 1)[-1].lstrip(_NEVER_LAST).lower() in bound_words().get(language, ())


def _word_goes_on(text, index):
    """French sets a space before some punctuation, which stays with the word before it."""
    if index == len(text) or text[index] == "\n":
        return False
    if text[index] != " ":
        return index == 0 or not _may_break_between(text[index - 1], text[index])
    return index + 1 < len(text) and text[index + 1] in _NEVER_FIRST


def words(text, language):
    """Cut wherever a line may end: at spaces and line feeds, after hyphens, and between Chinese or Japanese
    characters, but never between a word and its punctuation, nor after a word that the language binds to the next."""
    found = []
    while text:
        whole = not found or found[-1].spaces > 0 or found[-1].ends_paragraph
        length = _length_of_word(text, language, whole)
        word, rest = text[:length], text[length:].lstrip(" ")
        spaces = len(text) - length - len(rest)
        found.append(Word(word, spaces, rest.startswith("\n"), width(word, language)))
        text = rest.removeprefix("\n")
    return found


def _length_of_word(text, language, whole):
    """A word that the language binds to the next goes on over the spaces between them. Only a whole word is bound:
    the end of one that a hyphen breaks, such as the "os" of "Combine-os", is not."""
    start = length = 0
    while True:
        while _word_goes_on(text, length):
            length += 1
        following = len(text) - len(text[length:].lstrip(" "))
        followed = length < following < len(text) and text[following] != "\n"
        if not whole or not followed or not _is_bound(text[start:length], language):
            return length
        start, length, whole = following, following, True


@functools.cache
def _library():
    found = ctypes.util.find_library("SDL2_ttf")
    if not found:
        raise ContentError("the library SDL2_ttf is not installed")
    library = ctypes.CDLL(found)
    library.TTF_OpenFontIndex.argtypes = (ctypes.c_char_p, ctypes.c_int, ctypes.c_long)
    library.TTF_OpenFontIndex.restype = ctypes.c_void_p
    library.TTF_SetFontHinting.argtypes = (ctypes.c_void_p, ctypes.c_int)
    library.TTF_GlyphIsProvided32.argtypes = (ctypes.c_void_p, ctypes.c_uint32)
    library.TTF_FontHeight.argtypes = (ctypes.c_void_p,)
    library.TTF_SizeUTF8.argtypes = (ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int), ctypes.c_void_p)
    if library.TTF_Init() != 0:
        raise ContentError("SDL2_ttf does not start")
    return library


@functools.cache
def _font(face):
    file = font_file(face)
    font = _library().TTF_OpenFontIndex(str(file.path).encode(), _MEASURING_SIZE, file.index)
    if not font:
        raise ContentError(f"SDL2_ttf cannot open the font {face.family} {face.style}")
    _library().TTF_SetFontHinting(font, _HINTING_NONE)
    return font


def _has(face, character):
    return bool(_library().TTF_GlyphIsProvided32(_font(face), ord(character)))


def face_of(character, language):
    """The face that the engine draws the character in: the Latin face where it has it, else the language's own; none
    when neither has it. A language with punctuation of its own takes its marks from its own face first."""
    own_first = language in OWN_PUNCTUATION and _GENERAL_PUNCTUATION[0] <= character <= _GENERAL_PUNCTUATION[1]
    for face in (OWN_FACES.get(language), LATIN) if own_first else (LATIN, OWN_FACES.get(language)):
        if face and _has(face, character):
            return face
    return None


def _runs(text, language):
    """Stretches of one face each."""
    run, face = "", None
    for character in text:
        own = face_of(character, language) or LATIN
        if run and own != face:
            yield run, face
            run = ""
        run, face = run + character, own
    if run:
        yield run, face


@functools.cache
def _run_width(run, face):
    pixels = ctypes.c_int()
    if _library().TTF_SizeUTF8(_font(face), run.encode(), ctypes.byref(pixels), None) != 0:
        return 0
    return pixels.value / _MEASURING_SIZE


def width(text, language):
    """In ems of the label's face, as the language sets it."""
    return sum(_run_width(run, face) for run, face in _runs(text, language))


def line_height():
    return _library().TTF_FontHeight(_font(LATIN)) / _MEASURING_SIZE


def lines(text, language, room):
    """The text wrapped at `room` ems. A word that is too wide gets a line of its own."""
    space = width(" ", language)
    pending = words(text, language)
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


def lines_in_box(text, language, font_size, box_width, outline=0):
    """The text wrapped as a label of that size and width sets it, inside its outline."""
    return lines(text, language, (box_width - 2 * outline) / font_size)


def fits(text, language, font_size, box, outline=0):
    """Whether the text fits the label's box at its own size, so that the engine need not shrink it."""
    if not text:
        return True
    box_width, box_height = box
    wrapped = lines_in_box(text, language, font_size, box_width, outline)
    widest = max(line.width for line in wrapped) * font_size + 2 * outline
    return widest <= box_width and line_height() * font_size * len(wrapped) <= box_height
