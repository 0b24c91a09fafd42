"""Brings the data folder up to date, making only the files whose recipes have changed."""

import json
from concurrent.futures import ProcessPoolExecutor

from pipeline.errors import ContentError


def _make(recipe, target):
    try:
        data = recipe.make()
    except ContentError as error:
        raise ContentError(f"{target.name}: {error}") from error
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)


def _read_record(record_file):
    try:
        return json.loads(record_file.read_text())
    except (OSError, ValueError):
        return {}


def write_outputs(outputs, folder):
    folder.mkdir(parents=True, exist_ok=True)
    record_file = folder.with_name(f"{folder.name}.fingerprints.json")
    before = _read_record(record_file)
    now = {path: recipe.fingerprint() for path, recipe in outputs.items()}
    stale = [path for path in outputs if before.get(path) != now[path] or not (folder / path).exists()]

    for path in before.keys() - now.keys():
        (folder / path).unlink(missing_ok=True)
    # A build that is interrupted must not vouch for the files that it was replacing.
    record_file.write_text(json.dumps(now | dict.fromkeys(stale)))
    with ProcessPoolExecutor() as pool:
        list(pool.map(_make, (outputs[path] for path in stale), (folder / path for path in stale)))
    record_file.write_text(json.dumps(now))
    print(f"content: made {len(stale)} of {len(outputs)} files")
