"""What the content modules declare: every file of the data folder, and how to make it."""

import json
import plistlib
import re

from pipeline import proofreading
from pipeline.errors import ContentError
from pipeline.languages import ENGLISH, LANGUAGES, load_strings, load_terms, localized_path
from pipeline.recipes import Computed, Drawing, Literal

DATA_FOLDERS = ("images/", "ui/", "effect/", "fonts/", "particle/", "skeleton/")
DOLLARS = re.compile(r"\$(?P<units>\d+)\.(?P<cents>\d\d)")
SAVING = re.compile(r"-(?P<percent>\d+)%")


def _map_strings(value, change):
    if isinstance(value, str):
        return change(value)
    if isinstance(value, dict):
        return {key: _map_strings(item, change) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_map_strings(item, change) for item in value]
    return round(value, 3) if isinstance(value, float) else value


class Catalog:
    def __init__(self):
        self.outputs = {}
        self.aliases = {}
        self.faults = []
        self._node_files = {}
        self._strings = {language: load_strings(language) for language in LANGUAGES}

    def picture(self, name, svg):
        """Declares images/<name>; a name without an extension is a PNG."""
        self.drawing(picture_path(name), svg)

    def drawing(self, path, svg):
        """Declares a picture anywhere in the data folder."""
        self._add(path, Drawing(str(svg), jpeg=path.endswith(".jpg")))

    def word_picture(self, name, key, draw, refuse=None):
        """Declares a picture in every language: `draw(text, language)` turns the string of `key` into SVG.
        `refuse(text, language)` tells what is wrong with a string that the picture would show badly, if anything."""
        for language in LANGUAGES:
            text = self.string(key, language)
            if fault := refuse and refuse(text, language):
                self._fault(f"strings/{language}.toml: {key} {fault}")
            svg = draw(text, language)
            self._add(localized_path(picture_path(name), language), Drawing(str(svg), jpeg=False))

    def alias(self, name, related):
        """Lets the table entry of a picture that nothing shows point at a related picture."""
        self.aliases[picture_path(name)] = picture_path(related)

    def node_file(self, path, document):
        """Declares a node or skeleton file. Its texts are translated as `shown` says."""
        if path in self._node_files:
            raise ContentError(f"{path} is declared twice")
        self._node_files[path] = document

    def property_list(self, path, value):
        self.file(path, plistlib.dumps(value))

    def file(self, path, data):
        self._add(path, Literal(data.encode() if isinstance(data, str) else data))

    def computed(self, path, function, *arguments, sources):
        """Declares a file that is slow to make; `sources` are the files that decide its bytes."""
        self._add(path, Computed(function, arguments, tuple(sorted(sources))))

    def string(self, key, language):
        if key not in self._strings[language]:
            self._fault(f"strings/{language}.toml has no {key}")
        return self._strings[language].get(key, key)

    def shown(self, text, language):
        """What a text of a node file reads in the language: "@section.key" stands for that string, and an amount in
        dollars such as "$0.99", or a saving such as "-33%", is written as the language writes one."""
        if text.startswith("@"):
            return self.string(text[1:], language)
        for pattern, key in ((DOLLARS, "money.dollars"), (SAVING, "money.saving")):
            if amount := pattern.fullmatch(text):
                return self.string(key, language).format(**amount.groupdict())
        return text

    def path_in(self, path, language):
        """The language's own version of a file where it has one, else the shared file."""
        localized = localized_path(path, language)
        return localized if localized in self.outputs else path

    def require(self, path, user):
        if path not in self.outputs:
            self._fault(f"{user} names {path}, which nothing makes")

    def proofread(self):
        """Faults in the words that need no eye to find; see pipeline/proofreading.py."""
        for fault in proofreading.typography(self._strings):
            self._fault(fault)
        for fault in proofreading.terms(self._strings, load_terms()):
            self._fault(fault)
        for fault in proofreading.glyphs(self._strings):
            self._fault(fault)
        for fault in proofreading.layout(self._node_files, self.shown):
            self._fault(fault)

    def boxed_texts(self):
        """See pipeline/proofreading.py."""
        return proofreading.boxed_texts(self._node_files, self.shown)

    def translate_node_files(self):
        """Writes each node file in English, and in every language in which it comes out differently."""
        while self._node_files:
            self._translate(next(iter(self._node_files)))

    def _translate(self, path):
        document = self._node_files.pop(path)
        versions = {language: self._translated(document, path, language) for language in LANGUAGES}
        for language, version in versions.items():
            if language == ENGLISH or version != versions[ENGLISH]:
                self.file(localized_path(path, language), json.dumps(version, ensure_ascii=False, separators=",:"))

    def _translated(self, document, path, language):
        def translate(text):
            if not text.startswith(DATA_FOLDERS):
                return self.shown(text, language)
            if text in self._node_files:
                self._translate(text)
            self.require(text, path)
            return self.path_in(text, language)

        return _map_strings(document, translate)

    def _add(self, path, recipe):
        if path in self.outputs:
            raise ContentError(f"{path} is declared twice")
        self.outputs[path] = recipe

    def _fault(self, message):
        if message not in self.faults:
            self.faults.append(message)


def picture_path(name):
    return f"images/{name}" if name.endswith((".png", ".jpg")) else f"images/{name}.png"
