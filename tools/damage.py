#!/usr/bin/python3 -B
"""Damages the data files and the saved game in many ways, and lets the monkey play on them.

    tools/damage.py build/sanitize/bin/playtest --runs 100 [--kind level] [--first 1] [--jobs 2]

The game may refuse a file with a log line, or play; it must not crash, hang or become unsound. A run that fails leaves
its files in build/damage, and is printed as a command that repeats it. Expect a few among the help files: the game
cannot tell when a well-formed step lights the wrong slots, and the monkey finds that it cannot be ended.
"""

import argparse
import contextlib
import os
import random
import re
import shlex
import shutil
import sqlite3
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

BUILD = Path(__file__).resolve().parent.parent / "build"
DATA = BUILD / "release/data"
STORE = "settings.db"
STEPS = 1500
FIRST_ANIMAL_LEVEL = "126"
VETERAN = ("--set", "3=204", "--set", "11=-1")
DRAWING = (*VETERAN, "--draw", "100")
OTHER_LANGUAGE = re.compile(r"[/_](de|es|fr|ja|ko|pt|ru|zh)[/.]")

NUMBER = re.compile(rb"-?\d+(\.\d+)?")
TEXT = re.compile(rb'(?<=[:=]")[^"]+(?=")|(?<=<string>)[^<]+')
MEMBER = re.compile(
    rb'"\w+": ?("[^"]*"|\[[^][]*\]|\{[^{}]*\}|[\w.-]+),'  # of a JSON object
    rb'| \w+=("[^"]*"|-?\d+)|<[^<>]+/>|<key>[^<]*</key>\s*<\w+>[^<]*</\w+>')  # an attribute, element or entry
ODD_NUMBERS = b"0 -1 1 2 7 -300 0.00001 70000 2147483647 -2147483648 99999999999999999999 3e38 -3e38 1e-40".split()


@dataclass(frozen=True)
class Kind:
    patterns: tuple
    options: tuple
    at_once: int = 1  # A run meets only some of the files of a large kind.


KINDS = {
    "level": Kind(("level/*.tmx",), VETERAN),
    "screen": Kind(("ui/**/*.csb",), DRAWING, at_once=12),
    "effect": Kind(("effect/*.csb",), DRAWING, at_once=20),
    "skeleton": Kind(("skeleton/*.json",), DRAWING),
    "sheet": Kind(("images/*.plist",), (*DRAWING, "--level", FIRST_ANIMAL_LEVEL)),
    "table": Kind(("xml/*.xml",), VETERAN),
    "particle": Kind(("particle/*.plist",), DRAWING, at_once=3),
    "font": Kind(("fonts/*.tt[fc]",), (*DRAWING, "--lang", "ja")),
    "bitmap-font": Kind(("fonts/*.fnt",), DRAWING, at_once=3),
    "picture": Kind(("images/**/*.[pj][np]g", "fonts/*.png"), DRAWING, at_once=25),
    "help": Kind(("help/*.json",), ("--draw", "100"), at_once=6),
    "shader": Kind(("shaders/*",), ("--set", "3=9", "--draw", "100")),
    "store": Kind((), ()),
}


def cut_short(content, rng):
    return content[:rng.randrange(len(content) + 1)]


def change_bytes(content, rng):
    changed = bytearray(content)
    reach = min(len(content), rng.choice([64, 1024, len(content)]))  # Headers deserve more than their share.
    for _ in range(rng.choice([1, 3, 20]) if content else 0):
        changed[rng.randrange(reach)] = rng.randrange(256)
    return bytes(changed)


def replace_some(pattern, replacements, content, rng):
    spans = [match.span() for match in pattern.finditer(content)]
    for start, end in sorted(rng.sample(spans, min(len(spans), rng.choice([1, 2, 6]))), reverse=True):
        content = content[:start] + rng.choice(replacements) + content[end:]
    return content


def drop_members(content, rng):
    return replace_some(MEMBER, [b""], content, rng)


def change_numbers(content, rng):
    return replace_some(NUMBER, ODD_NUMBERS, content, rng)


def mix_up_texts(content, rng):
    return replace_some(TEXT, [b"", *TEXT.findall(content)], content, rng)


def damaged(content, rng):
    """Most damage to a text leaves it well-formed, and so gets past the parser."""
    ways = [cut_short, change_bytes, change_bytes]
    if b"\0" not in content:
        ways += [drop_members, mix_up_texts] * 3 + [change_numbers] * 6
    return rng.choice(ways)(content, rng)


def damage_files(kind, folder, rng):
    """Returns the damaged copies, and the options that bring the game to them."""
    names = sorted(path.relative_to(DATA) for pattern in kind.patterns for path in DATA.glob(pattern))
    names = rng.sample([name for name in names if not OTHER_LANGUAGE.search(str(name))], kind.at_once)
    for name in names:
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_bytes(damaged((DATA / name).read_bytes(), rng))
    level = ["--level", names[0].stem.removeprefix("level")] if names[0].suffix == ".tmx" else []
    return [folder / name for name in names], ["--data", folder, *level, *kind.options]


def damage_values(store, rng):
    with contextlib.closing(sqlite3.connect(store)) as database, database:
        rows = database.execute("SELECT key, value FROM settings ORDER BY key").fetchall()
        for key, value in rng.sample(rows, rng.randint(1, len(rows))):
            value = rng.choice([rng.choice(ODD_NUMBERS), rng.choice(rows)[1], change_bytes(value, rng), b""])
            database.execute("UPDATE settings SET value = ? WHERE key = ?", (value, key))


def damage_store(playtest, folder, rng):
    """The game only gets a copy, so that the run can be repeated from what is kept."""
    store = folder / "kept" / STORE
    subprocess.run([playtest, "monkey", "--steps", "200", "--save", store.parent, *VETERAN], capture_output=True)
    if rng.random() < 0.5:
        damage_values(store, rng)
    else:
        store.write_bytes(damaged(store.read_bytes(), rng))
    return [Path(shutil.copy(store, folder))], ["--save", folder]


def run(playtest, name, seed):
    """Returns how many damaged files the game has opened, and whether it has stood up to them."""
    rng = random.Random(f"{name} {seed}")
    folder = BUILD / f"damage/{name}-{seed}"
    shutil.rmtree(folder, ignore_errors=True)
    files, options = damage_store(playtest, folder, rng) if name == "store" else damage_files(KINDS[name], folder, rng)
    for file in files:
        os.utime(file, (0, 1))

    command = [str(word) for word in (playtest, "monkey", "--seed", seed, "--steps", STEPS, *options)]
    done = subprocess.run(command, capture_output=True, text=True, errors="replace")
    opened = sum(not file.exists() or file.stat().st_atime > 0 for file in files)
    if done.returncode == 0:
        shutil.rmtree(folder)
    else:
        (folder / "log").write_text(done.stderr + done.stdout, encoding="utf-8")
        faults = re.findall(r"^seed .*|runtime error.*|SUMMARY.*", done.stdout + done.stderr, re.MULTILINE)
        print(shlex.join(command), *faults[:2], sep="\n    ", flush=True)
    return opened, done.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--kind", choices=KINDS, action="append", help="may be repeated; default: all")
    parser.add_argument("--runs", type=int, default=20, help="of each kind")
    parser.add_argument("--first", type=int, default=1, help="the seed of the first run")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    arguments = parser.parse_args()

    seeds = range(arguments.first, arguments.first + arguments.runs)
    failures = 0
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for name in arguments.kind or KINDS:
            opened, stood = zip(*pool.map(run, [arguments.playtest] * len(seeds), [name] * len(seeds), seeds))
            failures += stood.count(False)
            print(f"{name}: {len(seeds)} runs, {sum(opened)} damaged files opened, {stood.count(False)} failed",
                  flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
