"""The string tables: one a language, in strings/."""

import tomllib
from pathlib import Path, PurePosixPath

from pipeline.errors import ContentError

ENGLISH = "en"
LANGUAGES = (ENGLISH, "zh", "ru", "es", "pt", "de", "fr", "ja", "ko")
FOLDER = Path(__file__).resolve().parent.parent / "strings"
TERMS = "terms.toml"


def load_strings(language):
    """The language's table, flattened to {"section.key": text}."""
    sections = _load(f"{language}.toml")
    return {f"{section}.{key}": text for section, entries in sections.items() for key, text in entries.items()}


def load_terms():
    """The termbase: {language: {term: word, ..., "avoid": [word, ...]}}."""
    return _load(TERMS)


def _load(name):
    try:
        return tomllib.loads((FOLDER / name).read_text(encoding="utf-8"))
    except (OSError, tomllib.TOMLDecodeError) as error:
        raise ContentError(f"strings/{name}: {error}") from error


def localized_path(path, language):
    """English keeps the plain path; "ui/play.csb" is "ui/de/play.csb" in German."""
    if language == ENGLISH:
        return path
    top, *rest = PurePosixPath(path).parts
    return str(PurePosixPath(top, language, *rest))
