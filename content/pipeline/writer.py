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


def _make_all(recipes, targets):
    """In several processes, or in one where they cannot share a lock (a small container has no /dev/shm)."""
    try:
        pool = ProcessPoolExecutor()
    except OSError as error:
        print(f"content: making the files in one process, as processes share locks through /dev/shm: {error.strerror}")
        return list(map(_make, recipes, targets))
    with pool:
        return list(pool.map(_make, recipes, targets))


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
    _make_all([outputs[path] for path in stale], [folder / path for path in stale])
    record_file.write_text(json.dumps(now))
    print(f"content: made {len(stale)} of {len(outputs)} file{'' if len(outputs) == 1 else 's'}")
