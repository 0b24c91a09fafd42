"""Declares the hand-written node files: screens/parts/button.json becomes ui/parts/button.csb."""

import json
from pathlib import Path

from pipeline.errors import ContentError

FOLDER = Path(__file__).resolve().parent


def declare(catalog):
    for source in sorted(FOLDER.rglob("*.json")):
        name = source.relative_to(FOLDER)
        try:
            document = json.loads(source.read_text(encoding="utf-8"))
        except ValueError as error:
            raise ContentError(f"screens/{name}: {error}") from error
        catalog.node_file(f"ui/{name.with_suffix('.csb')}", document)
