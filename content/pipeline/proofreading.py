"""What a reader would find wrong with the words, where a rule can find it: typography that a language asks for,
letters that no face of the language has, words that the termbase avoids, and labels whose words overflow them, break a
hyphenated word, or leave one word alone on their last line."""

import re
from typing import NamedTuple

from kit import typesetting
from kit.typefaces import OWN_FACES
from pipeline.languages import ENGLISH, LANGUAGES, TERMS

# The end of a number: a figure, or a field such as "{percent}" that the build fills with one.
_NUMBER = r"(?:\d|\{\w+\})"
# (the languages, what is wrong, where it is wrong)
TYPOGRAPHY = (
    (("ru", "es", "pt", "de", "fr"), "parts a number from what it counts with a plain space",
     re.compile(_NUMBER + r" (?:[^\W\d_]|[$%])")),
    (("fr",), 'sets a plain space before "!", "?", ":" or ";"', re.compile(r" [!?:;]")),
    (("zh", "ja"), 'has a half-width "!" or "?"', re.compile(r"[!?]")),
    (("fr", "de", "es"), 'sets "%" right after its number', re.compile(_NUMBER + "%")),
)
# What the code writes on labels beside the strings: figures, times and signs, and the map's sign of unlimited lives.
COMPOSED = "".join(map(chr, range(ord(" "), ord("~") + 1))) + "\u221e"
# The engine's, for a label that gives none.
DEFAULT_FONT_SIZE = 24
# Labels that the game fills with one of several strings name the first in their node files.
ALTERNATIVES = {
    f"@text.{kind}_1": tuple(f"@text.{kind}_{number}" for number in range(2, 5)) for kind in ("item_name", "item_describe")
}
# A line that wrapping makes narrower than this share of each line beside it is a scrap.
STUB_SHARE = 2 / 3
# A word of a line: between spaces, no-break ones too, with a letter or a figure in it.
_SPACES = re.compile("[ \u00a0]+")
_WORDLIKE = re.compile(r"\w")


class Style(NamedTuple):
    font_size: float
    box: tuple
    outline: float


def typography(strings):
    """`strings` holds each language's table."""
    for languages, fault, pattern in TYPOGRAPHY:
        for language in languages:
            for key, text in strings[language].items():
                if pattern.search(text):
                    yield f"strings/{language}.toml: {key} {fault}"


def glyphs(strings):
    """Characters that would be drawn as a box, as neither the Latin face nor the language's own has them."""
    for language in LANGUAGES:
        for key, text in strings[language].items():
            if missing := _missing_glyphs(text, language):
                yield f"strings/{language}.toml: {key} has {missing!r}, which no face of the language has"
        if missing := _missing_glyphs(COMPOSED, language):
            yield f"the faces of {language} lack {missing!r}, which the code writes on labels"


def _missing_glyphs(text, language):
    return "".join(sorted({each for each in text if each >= " " and not typesetting.face_of(each, language)}))


def terms(strings, termbase):
    """Tables of the termbase whose terms are not the English table's, in its order, and strings that use a word that
    their language's table avoids. A word written with spaces is avoided only as a whole word, in Korean with whatever
    particle follows it."""
    english = list(termbase.get(ENGLISH, {}))
    for language, table in termbase.items():
        if language not in strings:
            yield f"strings/{TERMS}: [{language}] is not a language of the game"
            continue
        if list(table) != english:
            yield f"strings/{TERMS}: [{language}] does not list the terms of [{ENGLISH}] in their order"
        for word in table.get("avoid", []):
            pattern = re.compile(_as_word(word, language), re.IGNORECASE)
            for key, text in strings[language].items():
                if pattern.search(text):
                    yield f"strings/{language}.toml: {key} uses {word!r}, which strings/{TERMS} avoids"


# Korean writes its particles onto the word before them: 지도를 is 지도 all the same.
_PARTICLES_FOLLOW = ("ko",)


def _as_word(word, language):
    if any(map(typesetting.written_without_spaces, word)):
        return re.escape(word)
    end = "" if language in _PARTICLES_FOLLOW else r"(?!\w)"
    return rf"(?<!\w){re.escape(word)}{end}"


def layout(node_files, shown):
    """Words that would have to shrink to fit the box of their label, would break a hyphenated word over two lines, or
    would leave one word alone on a last line. `shown(text, language)` is what a label's text reads in the language."""
    for words, language, style, where, path in boxed_texts(node_files, shown):
        if fault := _fault(words, language, style):
            yield f"{where} {fault} in {path}"


def boxed_texts(node_files, shown):
    """Each text that a label with a box shows in some language, once for each style and face: the words, the
    language, the style, the string or words to blame, and the node file."""
    seen = set()
    for path, text, style in _label_texts(node_files):
        for language in LANGUAGES:
            words = shown(text, language)
            if (words, style, OWN_FACES.get(language)) in seen:
                continue
            seen.add((words, style, OWN_FACES.get(language)))
            where = f"strings/{language}.toml: {text[1:]}" if text.startswith("@") else f"{path}: {words!r}"
            yield words, language, style, where, path


def _fault(words, language, style):
    if not typesetting.fits(words, language, *style):
        return f"does not fit its {style.box[0]:g} x {style.box[1]:g} label at size {style.font_size:g}"
    label = style.font_size, style.box[0], style.outline
    paragraphs = [typesetting.lines_in_box(part, language, *label) for part in words.split("\n")]
    lines = [line for paragraph in paragraphs for line in paragraph]
    texts = [line.text for line in lines]
    for line, following in zip(texts, texts[1:]):
        if line.endswith("-") and following[:1].isalpha():
            return f"breaks {line.rsplit(' ', 1)[-1] + following.split(' ', 1)[0]!r} over two lines"
    # A paragraph that wraps neither starts nor ends on a line that holds one word, nor does a label of several lines
    # end on one.
    wrapped = [paragraph for paragraph in paragraphs if len(paragraph) > 1]
    ends = [end.text for paragraph in wrapped for end in (paragraph[0], paragraph[-1])]
    if len(lines) > 1:
        ends.append(texts[-1])
    if lone := next((end for end in ends if _word_count(end, language) == 1), None):
        return f"leaves {lone!r} alone on a line"
    if short := _stub(paragraphs):
        return f"leaves {short!r} short between longer lines"
    return None


def _stub(paragraphs):
    """A line that wrapping has made much narrower than both the lines around it, so that the label reads as two
    blocks with a scrap between them. A paragraph of one line is set by hand, and is left as it is."""
    lines = [(line, len(paragraph) > 1) for paragraph in paragraphs for line in paragraph]
    for (before, _), (line, wraps), (after, _) in zip(lines, lines[1:], lines[2:]):
        if wraps and line.width < STUB_SHARE * min(before.width, after.width):
            return line.text
    return None


def _word_count(line, language):
    """Words are parted by spaces, no-break ones too, and a mark alone is none; Chinese and Japanese, which are written
    without spaces, count their characters."""
    count = 0
    for token in _SPACES.split(line):
        if any(map(typesetting.written_without_spaces, token)):
            count += len(typesetting.words(token, language))
        elif _WORDLIKE.search(token):
            count += 1
    return count


def _label_texts(node_files):
    for path, document in node_files.items():
        if "root" in document:
            for label in _labels(_expanded(document["root"], node_files)):
                style = Style(label.get("fontSize", DEFAULT_FONT_SIZE), tuple(label["box"]),
                              label.get("outline", {}).get("width", 0))
                for text in (label["text"], *ALTERNATIVES.get(label["text"], ())):
                    yield path, text, style


def _labels(node):
    if node["type"] == "text" and node.get("text") and "box" in node:
        yield node
    for child in node["children"]:
        yield from _labels(child)


def _expanded(node, node_files):
    """The node as the engine reads it: a nested file's root, with the node's own members put over it."""
    nested = node_files.get(node.get("file"))
    built = _expanded(nested["root"], node_files) if nested else {"type": node.get("type", "node"), "children": []}
    _change(built, node, node_files)
    return built


def _change(built, members, node_files):
    # Names are looked up before anything changes, as a change may rename a node.
    targets = [(_find(built, name), change) for name, change in members.get("set", {}).items()]
    for target, change in targets:
        if target:
            _change(target, change, node_files)
    built.update((key, value) for key, value in members.items() if key not in ("type", "file", "set", "children"))
    built["children"] += [_expanded(child, node_files) for child in members.get("children", [])]


def _find(node, name):
    if node.get("name") == name:
        return node
    return next((found for child in node["children"] if (found := _find(child, name))), None)
