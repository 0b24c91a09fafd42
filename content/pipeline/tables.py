"""The resource tables: entry n is the file or text of id n, in the order of the game's own key lists."""

import re
from pathlib import Path

from pipeline.languages import ENGLISH, LANGUAGES

KEY_LISTS = Path(__file__).resolve().parents[2] / "src" / "core" / "resources"

# (table, key list, folder of the files that it names)
FILE_TABLES = (("images", "images", "images"), ("ui", "screens", "ui"), ("effect", "effects", "effect"))


def read_keys(key_list):
    return re.findall(r'^RESOURCE\(\w+, "(\w+)"\)', (KEY_LISTS / f"{key_list}.def").read_text(), re.MULTILINE)


def _table_path(table, language):
    return f"xml/{table}.xml" if language == ENGLISH else f"xml/{table}_{language}.xml"


def _file_of(catalog, folder, key):
    name, extension = key.rsplit("_", 1)
    path = f"{folder}/{name}.{extension}"
    path = catalog.aliases.get(path, path)
    catalog.require(path, f"the key {key}")
    return path


def declare_tables(catalog):
    for table, key_list, folder in FILE_TABLES:
        paths = [_file_of(catalog, folder, key) for key in read_keys(key_list)]
        for language in LANGUAGES:
            catalog.property_list(_table_path(table, language), [catalog.path_in(path, language) for path in paths])
    for language in LANGUAGES:
        texts = [catalog.string(f"text.{key}", language) for key in read_keys("texts")]
        catalog.property_list(_table_path("text", language), texts)
