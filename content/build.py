"""Builds the game's data folder from the sources in this folder."""

import argparse
import importlib
import sys
from pathlib import Path

from pipeline import tables
from pipeline.catalog import Catalog
from pipeline.errors import ContentError
from pipeline.writer import write_outputs

CONTENT = Path(__file__).resolve().parent


def declaring_modules():
    """Every module with a `declare(catalog)` function, in a fixed order."""
    for source in sorted(CONTENT.glob("*/**/*.py")):
        if "\ndef declare(" in source.read_text(encoding="utf-8"):
            yield importlib.import_module(".".join(source.relative_to(CONTENT).with_suffix("").parts))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the data folder to bring up to date")
    options = parser.parse_args()

    catalog = Catalog()
    try:
        for module in declaring_modules():
            module.declare(catalog)
        catalog.proofread()
        catalog.translate_node_files()
        tables.declare_tables(catalog)
        if catalog.faults:
            raise ContentError("\n".join(catalog.faults))
        write_outputs(catalog.outputs, options.out)
    except ContentError as error:
        sys.exit("\n".join(f"content: {line}" for line in str(error).splitlines()))


if __name__ == "__main__":
    main()
